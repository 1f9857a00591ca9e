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
    m_record.inStep(loaded.version, loaded.text);
    m_record.unreadable = loaded.failure;
    emit memoLoaded(loaded.text);
    if (!loaded.failure.isEmpty())
        m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                  m_memoPath, loaded.failure);
}

bool SaveCommands::saveMemo() {
    // A memo file that could not be read holds text the user never saw;
    // replacing it would lose that text.
    if (m_record.unreadable.isEmpty()) {
        // Where the system gave no notice of a change (a network folder),
        // the file is told from the version last known here.
        switch (m_record.file().changeOnDisk(m_memoPath)) {
        case FileVersion::Change::None:
            break;
        case FileVersion::Change::Changed:
            if (!overwriteAllowed())
                return false;
            break;
        case FileVersion::Change::Unreadable:
            m_record.unreadable = MemoFile::load(m_memoPath).failure;
            break;
        }
    }
    const QString text = memoText(m_controls.mainMemo);
    FileVersion written;
    const QString failure = m_record.unreadable.isEmpty()
                                ? MemoFile::save(m_memoPath, text, &written)
                                : m_record.unreadable;
    if (failure.isEmpty()) {
        m_record.inStep(written, text);
        emit memoSaved(text);
        return true;
    }
    m_prompts.tellFileFailure(QStringLiteral("テキストを保存できませんでした。"), m_memoPath,
                              failure);
    return false;
}

bool SaveCommands::overwriteAllowed() {
    UserPrompts::Answer answer = UserPrompts::Answer::No;
    m_window.whileHidden([&] {
        answer =
            m_prompts.ask(QStringLiteral("メモファイルはほかで変更されています。上書きしますか？"));
    });
    // Ended while asked: the file stays as it is.
    return answer == UserPrompts::Answer::Yes && !m_window.isUnloaded();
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
