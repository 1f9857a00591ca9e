#include "commands/memofilecommands.h"

#include "commands/recoverykeeper.h"
#include "storage/memofile.h"
#include "storage/memolimits.h"
#include "window/hiddenprompts.h"
#include "window/memotext.h"
#include "window/memowindow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

using Answer = UserPrompts::Answer;

MemoFileCommands::MemoFileCommands(const Controls &controls, QString memoPath, MemoWindow &window,
                                   UserPrompts &prompts, HiddenPrompts &hiddenPrompts,
                                   RecoveryKeeper &recovery, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_memoPath(std::move(memoPath))
    , m_window(window)
    , m_prompts(prompts)
    , m_hiddenPrompts(hiddenPrompts)
    , m_recovery(recovery) {
    connect(controls.saveButton, &QPushButton::clicked, this, &MemoFileCommands::saveMemo);
    connect(controls.saveAction, &QAction::triggered, this, &MemoFileCommands::saveMemo);
}

void MemoFileCommands::loadMemo() {
    const MemoFile::Loaded loaded = MemoFile::load(m_memoPath);
    setMemoText(m_controls.mainMemo, loaded.text);
    m_record.inStep(loaded.version, loaded.text, loaded.twinForms);
    m_record.unreadable = loaded.failure;
    emit memoLoaded(loaded.text);
}

UserPrompts::Answer MemoFileCommands::tellLoadFailure() {
    if (m_record.unreadable.isEmpty())
        return Answer::Yes;
    return m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                     m_memoPath, m_record.unreadable);
}

MemoFileCommands::SaveResult MemoFileCommands::saveMemo() {
    // A memo file that could not be read holds text the user never saw;
    // replacing it would lose that text.
    if (m_record.unreadable.isEmpty()) {
        // Where the system gave no notice of a change (a network folder),
        // the file is told from the version last known here.
        switch (m_record.file().changeOnDisk(m_memoPath, MemoLimits::fileBytes)) {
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
            m_record.unreadable = MemoFile::load(m_memoPath).failure;
            break;
        }
    }
    const QString text = memoText(m_controls.mainMemo);
    FileVersion written;
    const FileWrite result = m_record.unreadable.isEmpty()
                                 ? MemoFile::save(m_memoPath, text, m_record.twinForms(), &written)
                                 : FileWrite{m_record.unreadable};
    if (result.succeeded()) {
        m_record.inStep(written, text, m_record.twinForms());
        emit memoSaved(text);
        emit memoFileWritten();
        return SaveResult::Saved;
    }
    QString reason = result.failure;
    if (result.leftIncomplete) {
        // The file as this write left it, which its watch must not take for
        // a change made elsewhere; the memo stays unsaved, and the next Save
        // writes it without asking.
        m_record.fileIs(written);
        emit memoFileWritten();
        reason += QStringLiteral("\nファイルは途中までしか書き込まれていません。\n") +
                  (m_recovery.keepAfterFileLost()
                       ? QStringLiteral("テキストは復元用のコピーに残してあります。")
                       : QStringLiteral("復元用のコピーも書き込めなかったため、"
                                        "テキストはこのメモにだけあります。"));
    }
    switch (m_prompts.tellFileFailure(QStringLiteral("テキストを保存できませんでした。"),
                                      m_memoPath, reason)) {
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
