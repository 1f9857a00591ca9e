#pragma once

#include "commands/memofilerecord.h"

#include <QObject>
#include <QString>

class QAction;
class QPlainTextEdit;
class QPushButton;
class UserPrompts;
class WindowHost;

// The main memo and its file: the load at start, Save, End with its
// question, and the two quitting entries of the menu.
class SaveCommands : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPlainTextEdit *mainMemo;
        QPushButton *saveButton;
        QAction *saveAction;
        QPushButton *endButton;
        QAction *saveAndQuitAction;
        QAction *quitWithoutSavingAction;
    };

    SaveCommands(const Controls &controls, QString memoPath, WindowHost &window,
                 UserPrompts &prompts, QObject *parent = nullptr);

    // Puts the memo file's text into the main memo; tells the user when the
    // file is there but cannot be read.
    void loadMemo();
    // Writes the main memo to the memo file; on failure tells the user why
    // and gives false. A file changed elsewhere since it was loaded or saved,
    // and not followed, is written over only when the user says so.
    bool saveMemo();
    // The End button: asks whether to save, with the window hidden, then
    // ends; shows the window again when the save failed.
    void endWithQuestion();
    // Saves, then ends; stays open when the save failed.
    void saveAndQuit();
    // Ends without saving.
    void quitWithoutSaving();

    // What is known of the memo file, which its watch keeps up to date.
    MemoFileRecord &memoFileRecord() { return m_record; }

signals:
    // The memo file's text is now in the main memo.
    void memoLoaded(const QString &text);
    // The main memo was written to the memo file as text.
    void memoSaved(const QString &text);
    // The user chose to end without saving.
    void memoDiscarded();

private:
    bool overwriteAllowed();

    Controls m_controls;
    QString m_memoPath;
    WindowHost &m_window;
    UserPrompts &m_prompts;
    MemoFileRecord m_record;
};
