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
    if (!loaded.failure.isEmpty())
        m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                  m_memoPath, loaded.failure);
}

bool SaveCommands::saveMemo() {
    // A memo file that could not be read at start holds text the user never
    // saw; replacing it would lose that text.
    const QString failure = m_memoFileUnread.isEmpty()
                                ? MemoFile::save(m_memoPath, memoText(m_controls.mainMemo))
                                : m_memoFileUnread;
    if (failure.isEmpty())
        return true;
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
        if (answer == UserPrompts::Answer::Yes && !saveMemo())
            return;
        m_window.unload();
    });
}

void SaveCommands::saveAndQuit() {
    if (saveMemo())
        m_window.unload();
}

void SaveCommands::quitWithoutSaving() {
    m_window.unload();
}
