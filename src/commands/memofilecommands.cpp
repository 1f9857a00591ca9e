#include "commands/memofilecommands.h"

#include "commands/memodocument.h"
#include "commands/recoverykeeper.h"
#include "storage/memofile.h"
#include "storage/texts.h"
#include "window/memotext.h"
#include "window/prompts.h"

#include <QAction>
#include <QPushButton>

using Answer = UserPrompts::Answer;

MemoFileCommands::MemoFileCommands(const Controls &controls, MemoDocument &document,
                                   Prompts &prompts, RecoveryKeeper &recovery, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_document(document)
    , m_prompts(prompts)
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
    return m_prompts.tellFileFailure(Texts::memoUnreadable(), m_document.path(),
                                     m_document.whyUnreadable());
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
            switch (m_prompts.ask(Prompts::overwriteMemo, Texts::overwriteMemo())) {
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
        reason += Texts::memoCutShort(m_recovery.keepAfterFileLost());
    }
    switch (m_prompts.tellFileFailure(Texts::memoNotSaved(), m_document.path(), reason)) {
    case Answer::Yes:
    case Answer::No:
    case Answer::BackedOut:
        return SaveResult::Failed;
    case Answer::Unanswered:
        return SaveResult::FailedAndEnding;
    }
    return SaveResult::Failed;
}
