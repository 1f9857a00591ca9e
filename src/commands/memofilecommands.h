#pragma once

#include "window/userprompts.h"

#include <QObject>

class MemoDocument;
class Prompts;
class RecoveryKeeper;
class QAction;
class QPlainTextEdit;
class QPushButton;

// The main memo and its file: the load at start and Save (the button and the
// menu entry), which the way out runs too.
class MemoFileCommands : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPlainTextEdit *mainMemo;
        QPushButton *saveButton;
        QAction *saveAction;
    };

    enum class SaveResult {
        Saved,
        // Not saved: the user was told why, or did not choose to write over
        // a change made elsewhere (いいえ, or backed out of the question).
        Failed,
        // Not saved, and the program was told to end while the notice or the
        // question was open: nothing may follow.
        FailedAndEnding,
    };

    MemoFileCommands(const Controls &controls, MemoDocument &document, Prompts &prompts,
                     RecoveryKeeper &recovery, QObject *parent = nullptr);

    // Puts the memo file's text into the main memo. A file that is there but
    // cannot be read is told by tellLoadFailure().
    void loadMemo();
    // Tells the user when the memo file could not be read at start; gives
    // Unanswered when the program was told to end meanwhile, Yes otherwise.
    UserPrompts::Answer tellLoadFailure();
    // Writes the main memo to the memo file; on failure tells the user why.
    // A file changed elsewhere since it was loaded or saved, and not
    // followed, is written over only when the user says so. A write in place
    // left incomplete puts the memo into the recovery copy at once, and the
    // notice says whether it is there.
    SaveResult saveMemo();

signals:
    // Save wrote over the memo file: whole, or, in place, cut short. Either
    // way the file no longer holds a change made elsewhere before it.
    void memoFileWritten();

private:
    Controls m_controls;
    MemoDocument &m_document;
    Prompts &m_prompts;
    RecoveryKeeper &m_recovery;
};
