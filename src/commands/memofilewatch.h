#pragma once

#include "storage/memofile.h"
#include "window/memoreplace.h"
#include "window/userprompts.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class MemoDocument;
class MessageBar;
class QPlainTextEdit;

// Notices the memo file changed by anyone else (written in place, replaced
// by a rename, deleted and made again, behind a symbolic link) through the
// system's file notices on the file and its folder, and on the target of a
// link and the target's folder; while a folder is gone (renamed away or
// deleted), on the nearest folder above it, which tells when it is back.
// A file grown larger than the memo pad holds is told as one that cannot
// be read, before it is read. Without unsaved edits the main memo follows
// the file as one step that undo takes back; with them the user is asked
// once whether to take the file's text, in the window's message bar, which
// leaves the keyboard in the memo. Nothing runs until the system tells of a
// change.
class MemoFileWatch : public QObject {
    Q_OBJECT
public:
    MemoFileWatch(QPlainTextEdit *mainMemo, MemoDocument &document, MessageBar &bar,
                  QObject *parent = nullptr);

    // Starts watching, once the memo was loaded.
    void start();
    // Stops watching: the program ends, and nothing more is asked.
    void stop();
    // Save wrote over the memo file, whole or cut short: a question about a
    // change made before it no longer matters, and taking what a write cut
    // short left would put that into the memo.
    void fileWritten();
    // How long the file must be quiet before it is looked at: a program
    // writes a file in several steps, and the memo takes it whole.
    void setSettleTime(int milliseconds) { m_settle.setInterval(milliseconds); }

private:
    void watchPaths();
    void lookAtFile();
    // The memo file as it is now; nullopt where it is gone, or where it
    // cannot be read, which is told once.
    std::optional<MemoFile::Loaded> readFile();
    void follow(const MemoFile::Loaded &file);
    void askToFollow();
    void answered(UserPrompts::Answer answer);

    QPlainTextEdit *m_mainMemo;
    MemoReplacer m_replacer;
    // The memo file's path, whole, as the system's notices name it.
    QString m_memoPath;
    MemoDocument &m_document;
    MessageBar &m_bar;
    QFileSystemWatcher m_watcher;
    // The paths watched, each with the file or folder its watch is on.
    QHash<QString, FileStamp> m_watched;
    QTimer m_settle;
    bool m_stopped = false;
};
