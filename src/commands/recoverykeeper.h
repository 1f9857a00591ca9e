#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class MemoDocument;
class Prompts;
class QPlainTextEdit;
class RecoveryWriter;

// Keeps a recovery copy of the main memo's unsaved text: written about a
// second after typing stops (never on every key, and from a thread of its
// own) and on the way out, removed once the memo is saved or the user
// chooses to quit without saving; what needs no copy is what the memo
// document says the memo file holds. At start it offers the copy that an
// earlier run left behind.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    RecoveryKeeper(QPlainTextEdit *mainMemo, const MemoDocument &document, QString copyPath,
                   Prompts &prompts, QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    // How long typing must have stopped before the copy is written.
    void setQuietTime(int milliseconds) { m_quiet.setInterval(milliseconds); }

    // The memo file's text is in the main memo, loaded at start: what is
    // typed from now on is copied.
    void memoLoaded();
    // Asks whether to restore the copy an earlier run left behind, where it
    // differs from the memo file, with the window hidden; reports a copy
    // that cannot be read, once. A copy whose offer is backed out of is
    // kept and offered again at the next start.
    void offerLeftCopy();
    // The main memo was saved: the copy goes.
    void memoSaved();
    // The user chose to quit without saving: the copy goes.
    void memoDiscarded();
    // The memo file holds none of the memo's text any more (a write in
    // place was cut short, as the memo document was told): the copy is
    // written at once, and kept until a save. Returns whether it is on
    // disk.
    bool keepAfterFileLost();
    // On the way out, or when the session asks for the program's data: the
    // unsaved text, if any, is on disk when this returns.
    void writeNow();

private:
    void typingStopped();
    void removeCopy();
    void putOffCopy();
    RecoveryWriter &writer();

    QPlainTextEdit *m_mainMemo;
    const MemoDocument &m_document;
    QString m_copyPath;
    Prompts &m_prompts;
    QTimer m_quiet;
    bool m_copyOnDisk = false;
    // A copy that could not be read is kept as it is.
    bool m_copyUntouchable = false;
    bool m_discarded = false;
    std::unique_ptr<RecoveryWriter> m_writer;
};
