#include "commands/memofilecommands.h"

#include "commands/memodocument.h"
#include "commands/recoverykeeper.h"
#include "storage/memofile.h"
#include "window/hiddenprompts.h"
#include "window/memotext.h"
#include "window/memowindow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

using Answer = UserPrompts::Answer;

MemoFileCommands::MemoFileCommands(const Controls &controls, MemoDocument &document,
                                   MemoWindow &window, UserPrompts &prompts,
                                   HiddenPrompts &hiddenPrompts, RecoveryKeeper &recovery,
                                   QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_document(document)
    , m_window(window)
    , m_prompts(prompts)
    , m_hiddenPrompts(hiddenPrompts)
    , m_recovery(recovery) {
    connect(controls.saveButton, &QPushButton::clicked, this, &MemoFileCommands::saveMemo);
    connect(controls.saveAction, &QAction::triggered, this, &MemoFileCommands::saveMemo);
}

void MemoFileCommands::loadMemo() {
    const MemoFile::Loaded loaded = m_document.read();
    setMemoText(m_controls.mainMemo, loaded.text);
    m_document.loaded(loaded);
}

UserPrompts::Answer MemoFileCommands::tellLoadFailure() {
    if (m_document.whyUnreadable().isEmpty())
        return Answer::Yes;
    return m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                     m_document.path(), m_document.whyUnreadable());
}

MemoFileCommands::SaveResult MemoFileCommands::saveMemo() {
    // A memo file that could not be read holds text the user never saw;
    // replacing it would lose that text.
    if (m_document.whyUnreadable().isEmpty()) {
        // Where the system gave no notice of a change (a network folder),
        // the file is told from the version last known here.
        switch (m_document.changedOnDisk()) {
        case FileVersion::Change::None:
            break;
        case FileVersion::Change::Changed:
            switch (askToOverwrite()) {
            case Answer::Yes:
                break;
            case Answer::No:
            case Answer::BackedOut:
                return SaveResult::Failed;
            case Answer::Unanswered:
                return SaveResult::FailedAndEnding;
            }
            break;
        case FileVersion::Change::Unreadable:
            m_document.read(); // which tells why
            break;
        }
    }
    const QString text = memoText(m_controls.mainMemo);
    FileVersion written;
    const FileWrite result =
        m_document.whyUnreadable().isEmpty()
            ? MemoFile::save(m_document.path(), text, m_document.twinForms(), &written)
            : FileWrite{m_document.whyUnreadable()};
    if (result.succeeded()) {
        m_document.saved(written, text);
        m_recovery.memoSaved();
        emit memoFileWritten();
        return SaveResult::Saved;
    }
    QString reason = result.failure;
    if (result.leftIncomplete) {
        // The file as this write left it, which its watch must not take for
        // a change made elsewhere; the memo stays unsaved, and the next Save
        // writes it without asking.
        m_document.cutShort(written);
        emit memoFileWritten();
        reason += QStringLiteral("\nファイルは途中までしか書き込まれていません。\n") +
                  (m_recovery.keepAfterFileLost()
                       ? QStringLiteral("テキストは復元用のコピーに残してあります。")
                       : QStringLiteral("復元用のコピーも書き込めなかったため、"
                                        "テキストはこのメモにだけあります。"));
    }
    switch (m_prompts.tellFileFailure(QStringLiteral("テキストを保存できませんでした。"),
                                      m_document.path(), reason)) {
    case Answer::Yes:
    case Answer::No:
    case Answer::BackedOut:
        return SaveResult::Failed;
    case Answer::Unanswered:
        return SaveResult::FailedAndEnding;
    }
    return SaveResult::Failed;
}

UserPrompts::Answer MemoFileCommands::askToOverwrite() {
    const QString question =
        QStringLiteral("メモファイルはほかで変更されています。上書きしますか？");
    // It comes when Save finds the change, maybe while the user types on.
    // Within End's question the window is away already, and stays so until
    // End has decided.
    if (!m_window.isVisible())
        return m_prompts.ask(question, UserPrompts::Arrival::OnItsOwn);
    return m_hiddenPrompts.ask(question, UserPrompts::Arrival::OnItsOwn);
}
