#include "commands/recoverykeeper.h"

#include "commands/memodocument.h"
#include "commands/recoverywriter.h"
#include "storage/recoveryfile.h"
#include "storage/texts.h"
#include "storage/vlpadlog.h"
#include "window/memotext.h"
#include "window/prompts.h"

#include <QPlainTextEdit>
#include <QTextDocument>

RecoveryKeeper::RecoveryKeeper(QPlainTextEdit *mainMemo, const MemoDocument &document,
                               QString copyPath, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_mainMemo(mainMemo)
    , m_document(document)
    , m_copyPath(std::move(copyPath))
    , m_prompts(prompts) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(1000);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryKeeper::typingStopped);
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::memoLoaded() {
    // Every change, typed or made by a command (the time stamp, clearing),
    // starts the quiet time afresh.
    connect(m_mainMemo->document(), &QTextDocument::contentsChanged, &m_quiet,
            qOverload<>(&QTimer::start), Qt::UniqueConnection);
}

void RecoveryKeeper::offerLeftCopy() {
    RecoveryFile::Read copy = RecoveryFile::read(m_copyPath);
    // A copy put off at an earlier start comes back where no newer one is
    // left, one offer at each start.
    if (!copy.exists && RecoveryFile::bringBackPutOff(m_copyPath))
        copy = RecoveryFile::read(m_copyPath);
    if (!copy.exists)
        return;
    m_copyOnDisk = true;
    if (!copy.failure.isEmpty()) {
        // Kept, out of the way of the copies of what is typed now; where it
        // cannot be moved it stays where it is, and no copy replaces it.
        QString kept = RecoveryFile::setAside(m_copyPath);
        if (kept.isEmpty()) {
            m_copyUntouchable = true;
            kept = m_copyPath;
        } else {
            m_copyOnDisk = false;
        }
        m_prompts.tellFileFailure(Texts::copyUnreadable(), kept, copy.failure);
        return;
    }
    if (m_document.textOnDisk() == TextFingerprint::of(copy.text)) {
        removeCopy();
        return;
    }
    // Until the copy is answered for, nothing is written over it: a key
    // that reached the memo before the question is kept once it is.
    const bool typedMeanwhile = m_quiet.isActive();
    m_quiet.stop();
    switch (m_prompts.ask(Prompts::restoreCopy, Texts::restoreCopy())) {
    case UserPrompts::Answer::Yes:
        setMemoText(m_mainMemo, copy.text); // unsaved: the copy stays until Save
        m_quiet.stop();                     // the copy holds this text already
        return;
    case UserPrompts::Answer::No:
        removeCopy();
        break;
    case UserPrompts::Answer::BackedOut:
        putOffCopy();
        break;
    case UserPrompts::Answer::Unanswered:
        return; // ended while asked: the copy stays for the next start
    }
    if (typedMeanwhile)
        m_quiet.start();
}

void RecoveryKeeper::putOffCopy() {
    // Neither restored nor thrown away: kept for the next start, out of the
    // way of the copies of what is typed now. Where it cannot be moved it
    // stays where it is, and no copy replaces it.
    if (RecoveryFile::putOff(m_copyPath).isEmpty()) {
        m_copyUntouchable = true;
        qCWarning(lcVlpad).noquote() << "The recovery copy" << m_copyPath
                                     << "cannot be kept aside: what is typed now gets no copy";
        return;
    }
    m_copyOnDisk = false;
}

void RecoveryKeeper::memoSaved() {
    m_quiet.stop();
    removeCopy();
}

void RecoveryKeeper::memoDiscarded() {
    m_discarded = true;
    m_quiet.stop();
    removeCopy();
}

bool RecoveryKeeper::keepAfterFileLost() {
    m_quiet.stop();
    if (m_copyUntouchable)
        return false;
    writer().keep(memoText(m_mainMemo));
    m_copyOnDisk = true;
    return writer().flush();
}

void RecoveryKeeper::writeNow() {
    // A quiet time still running holds text that is not on disk yet.
    if (m_quiet.isActive()) {
        m_quiet.stop();
        typingStopped();
    }
    if (m_writer)
        m_writer->flush();
}

void RecoveryKeeper::typingStopped() {
    // What the user chose to throw away is not kept after all.
    if (m_copyUntouchable || m_discarded)
        return;
    // Only the document's text is taken here, a copy that the writer's
    // thread may read while the memo changes on; making the memo's text of
    // it and telling it from the memo file's, tens of milliseconds for a
    // large memo, is left to that thread, so typing goes on meanwhile.
    writer().ask([raw = memoRawText(m_mainMemo), saved = m_document.textOnDisk()]() mutable {
        QString text = memoTextFromRaw(std::move(raw));
        return TextFingerprint::of(text) == saved ? std::nullopt
                                                  : std::optional<QString>(std::move(text));
    });
    m_copyOnDisk = true;
}

void RecoveryKeeper::removeCopy() {
    if (m_copyUntouchable || !m_copyOnDisk)
        return;
    writer().remove();
    m_copyOnDisk = false;
}

RecoveryWriter &RecoveryKeeper::writer() {
    if (!m_writer)
        m_writer = std::make_unique<RecoveryWriter>(m_copyPath);
    return *m_writer;
}
