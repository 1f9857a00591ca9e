#include "commands/savecommands.h"

#include "storage/memofile.h"
#include "window/memotext.h"
#include "window/userprompts.h"
#include "window/windowhost.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

SaveCommands::SaveCommands(const Controls &controls, QString memoPath, WindowHost &window,
                           UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_memoPath(std::move(memoPath))
    , m_window(window)
    , m_prompts(prompts) {
    connect(controls.saveButton, &QPushButton::clicked, this, &SaveCommands::saveMemo);
    connect(controls.saveAction, &QAction::triggered, this, &SaveCommands::saveMemo);
    connect(controls.endButton, &QPushButton::clicked, this, &SaveCommands::endWithQuestion);
    connect(controls.saveAndQuitAction, &QAction::triggered, this, &SaveCommands::saveAndQuit);
    connect(controls.quitWithoutSavingAction, &QAction::triggered, this,
            &SaveCommands::quitWithoutSaving);
}

void SaveCommands::loadMemo() {
    const MemoFile::Loaded loaded = MemoFile::load(m_memoPath);
    setMemoText(m_controls.mainMemo, loaded.text);
    m_memoFileUnread = loaded.failure;
    emit memoLoaded(loaded.text);
    if (!loaded.failure.isEmpty())
        m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                  m_memoPath, loaded.failure);
}

bool SaveCommands::saveMemo() {
    // A memo file that could not be read at start holds text the user never
    // saw; replacing it would lose that text.
    const QString text = memoText(m_controls.mainMemo);
    const QString failure =
        m_memoFileUnread.isEmpty() ? MemoFile::save(m_memoPath, text) : m_memoFileUnread;
    if (failure.isEmpty()) {
        emit memoSaved(text);
        return true;
    }
    m_prompts.tellFileFailure(QStringLiteral("テキストを保存できませんでした。"), m_memoPath,
                              failure);
    return false;
}

void SaveCommands::endWithQuestion() {
    m_window.whileHidden([this] {
        const UserPrompts::Answer answer =
            m_prompts.ask(QStringLiteral("テキストを保存しますか？"));
        // Ended while the question was open (a termination signal): the
        // question was never answered, and the memo file stays as it is.
        if (m_window.isUnloaded())
            return;
        if (answer == UserPrompts::Answer::Yes) {
            if (!saveMemo())
                return;
        } else {
            emit memoDiscarded();
        }
        m_window.unload();
    });
}

void SaveCommands::saveAndQuit() {
    if (saveMemo())
        m_window.unload();
}

void SaveCommands::quitWithoutSaving() {
    emit memoDiscarded();
    m_window.unload();
}
