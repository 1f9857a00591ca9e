#include "commands/memofilecommands.h"

#include "storage/memofile.h"
#include "window/hiddenprompts.h"
#include "window/memotext.h"
#include "window/memowindow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

using Answer = UserPrompts::Answer;

MemoFileCommands::MemoFileCommands(const Controls &controls, QString memoPath, MemoWindow &window,
                                   UserPrompts &prompts, HiddenPrompts &hiddenPrompts,
                                   QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_memoPath(std::move(memoPath))
    , m_window(window)
    , m_prompts(prompts)
    , m_hiddenPrompts(hiddenPrompts) {
    connect(controls.saveButton, &QPushButton::clicked, this, &MemoFileCommands::saveMemo);
    connect(controls.saveAction, &QAction::triggered, this, &MemoFileCommands::saveMemo);
    connect(controls.endButton, &QPushButton::clicked, this, &MemoFileCommands::endWithQuestion);
    connect(controls.saveAndQuitAction, &QAction::triggered, this, &MemoFileCommands::saveAndQuit);
    connect(controls.quitWithoutSavingAction, &QAction::triggered, this,
            &MemoFileCommands::quitWithoutSaving);
}

void MemoFileCommands::loadMemo() {
    const MemoFile::Loaded loaded = MemoFile::load(m_memoPath);
    setMemoText(m_controls.mainMemo, loaded.text);
    m_memoFileUnread = loaded.failure;
    emit memoLoaded(loaded.text);
}

UserPrompts::Answer MemoFileCommands::tellLoadFailure() {
    if (m_memoFileUnread.isEmpty())
        return Answer::Yes;
    return m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                     m_memoPath, m_memoFileUnread);
}

MemoFileCommands::SaveResult MemoFileCommands::saveMemo() {
    // A memo file that could not be read at start holds text the user never
    // saw; replacing it would lose that text.
    const QString text = memoText(m_controls.mainMemo);
    const QString failure =
        m_memoFileUnread.isEmpty() ? MemoFile::save(m_memoPath, text) : m_memoFileUnread;
    if (failure.isEmpty()) {
        emit memoSaved(text);
        return SaveResult::Saved;
    }
    switch (m_prompts.tellFileFailure(QStringLiteral("テキストを保存できませんでした。"),
                                      m_memoPath, failure)) {
    case Answer::Yes:
    case Answer::No:
        return SaveResult::Failed;
    case Answer::Unanswered:
        return SaveResult::FailedAndEnding;
    }
    return SaveResult::Failed;
}

void MemoFileCommands::endWithQuestion() {
    // Both answers end the program, so the window stays away meanwhile.
    switch (m_hiddenPrompts.ask(QStringLiteral("テキストを保存しますか？"),
                                HiddenPrompts::Afterwards::StayHidden)) {
    case Answer::Yes:
        switch (saveMemo()) {
        case SaveResult::Saved:
            m_window.unload();
            break;
        case SaveResult::Failed:
            m_window.showAgain();
            break;
        case SaveResult::FailedAndEnding:
            break;
        }
        break;
    case Answer::No:
        emit memoDiscarded();
        m_window.unload();
        break;
    case Answer::Unanswered:
        // Ended while the question was open (a termination signal): it was
        // never answered, and the memo file stays as it is.
        break;
    }
}

void MemoFileCommands::saveAndQuit() {
    if (saveMemo() == SaveResult::Saved)
        m_window.unload();
}

void MemoFileCommands::quitWithoutSaving() {
    emit memoDiscarded();
    m_window.unload();
}
