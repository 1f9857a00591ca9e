#include "commands/memofilewatch.h"

#include "commands/memodocument.h"
#include "storage/atomicwrite.h"
#include "storage/memofile.h"
#include "storage/texts.h"
#include "storage/vlpadlog.h"
#include "window/memotext.h"
#include "window/messagebar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

MemoFileWatch::MemoFileWatch(QPlainTextEdit *mainMemo, MemoDocument &document, MessageBar &bar,
                             QObject *parent)
    : QObject(parent)
    , m_mainMemo(mainMemo)
    , m_replacer(mainMemo)
    , m_memoPath(QFileInfo(document.path()).absoluteFilePath())
    , m_document(document)
    , m_bar(bar) {
    connect(&bar, &MessageBar::answered, this, &MemoFileWatch::answered);
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(&m_settle, &QTimer::timeout, this, &MemoFileWatch::lookAtFile);
    // Each notice starts the quiet time afresh; the timer runs only then.
    const auto noticed = [this] {
        if (m_stopped)
            return;
        watchPaths();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, noticed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, noticed);
}

void MemoFileWatch::start() {
    watchPaths();
}

void MemoFileWatch::stop() {
    m_settle.stop();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watched.clear();
    m_stopped = true;
    m_bar.withdraw();
}

void MemoFileWatch::fileWritten() {
    // The question is answered by the Save.
    if (m_bar.isAsking())
        m_bar.withdraw();
}

namespace {

// The folder at path where it is there. While it is not (renamed away, or
// deleted), the nearest folder above it that is, which tells when it comes
// back; only meanwhile, as a folder above may see many changes.
QString folderToWatch(const QString &path) {
    QString folder = QDir::cleanPath(path);
    for (QFileInfo info(folder); !info.isDir() && !info.isRoot(); info.setFile(folder))
        folder = info.path();
    return folder;
}

} // namespace

void MemoFileWatch::watchPaths() {
    // A file replaced by a rename is a new file, which the old watch does
    // not see; the folder tells of it, and the new file is watched anew.
    // A symbolic link is followed to the file that a save replaces.
    const QFileInfo memo(m_memoPath);
    QStringList wanted{folderToWatch(memo.absolutePath())};
    const QString file = fileToReplace(m_memoPath);
    // Only a regular file is watched, or the place where one may come: a
    // device is written by anyone (a link to /dev/null), and the memo pad
    // refuses whatever is not a regular file anyway.
    const QFileInfo info(file);
    const bool regular = info.isFile();
    if (memo.isSymLink() && (regular || !info.exists()))
        wanted.append(folderToWatch(info.absolutePath()));
    if (regular)
        wanted.append(file);
    wanted.removeDuplicates();

    // A watch stays with the file or folder it was set on, wherever that
    // goes: a file replaced while another program holds the old one open, a
    // folder renamed away. A path is watched anew once it names another
    // one; one that the system stopped watching (deleted) is forgotten.
    const QStringList watching = m_watcher.files() + m_watcher.directories();
    QStringList gone;
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        const FileStamp now = FileStamp::of(it.key());
        const bool same = now.exists && now.device == it->device && now.inode == it->inode;
        if (!watching.contains(it.key()) || !same || !wanted.contains(it.key())) {
            if (watching.contains(it.key()))
                gone.append(it.key());
            it = m_watched.erase(it);
        } else {
            ++it;
        }
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList missing;
    for (const QString &path : std::as_const(wanted)) {
        if (!m_watched.contains(path))
            missing.append(path);
    }
    // Without a watch (the system's limit of watches reached), Save still
    // asks before it writes over a change it has not shown.
    const QStringList unwatched = missing.isEmpty() ? missing : m_watcher.addPaths(missing);
    for (const QString &path : std::as_const(missing)) {
        if (!unwatched.contains(path))
            m_watched.insert(path, FileStamp::of(path));
    }
    for (const QString &path : unwatched)
        qCWarning(lcVlpad).noquote() << "Changes to" << path << "cannot be watched";
}

void MemoFileWatch::lookAtFile() {
    // Changes while the question is open are answered by it: the file is
    // read again once it is answered.
    if (m_bar.isAsking())
        return;
    // A box or the popup menu is open, with the window hidden or behind it:
    // the file is looked at again shortly, until it has closed, so that the
    // memo changes and the question comes where the user sees them. Only
    // then does the quiet time run more than once.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_settle.start();
        return;
    }
    // The program's own Save, or a change to another file of the folder; a
    // file that could not be read is read again, as its permissions may be
    // all that changed.
    if (m_document.whyUnreadable().isEmpty() && !m_document.stampDiffers())
        return;
    const std::optional<MemoFile::Loaded> now = readFile();
    if (!now || !m_document.changedTo(now->version))
        return;
    if (m_document.memoEdited(memoText(m_mainMemo)))
        askToFollow();
    else
        follow(*now);
}

std::optional<MemoFile::Loaded> MemoFileWatch::readFile() {
    const bool wasUnreadable = !m_document.whyUnreadable().isEmpty();
    MemoFile::Loaded now = m_document.read();
    if (!now.failure.isEmpty()) {
        // Told once, as at start, until the file can be read again.
        if (!wasUnreadable)
            m_bar.tell(Texts::fileFailure(Texts::memoUnreadable(), m_document.path(), now.failure));
        return std::nullopt;
    }
    // Deleted: the memo keeps its text, and Save writes the file again
    // (unless it stood for a file that was never read).
    if (!now.version.exists())
        return std::nullopt;
    // Readable again: its notice, if still shown, is out of date.
    if (wasUnreadable && !m_bar.isAsking())
        m_bar.withdraw();
    return now;
}

void MemoFileWatch::follow(const MemoFile::Loaded &file) {
    // Other bytes may hold the same text (other line ends): the memo and
    // its undo history stay as they are.
    if (memoText(m_mainMemo) != file.text)
        m_replacer.replace(file.text);
    m_document.followed(file);
}

void MemoFileWatch::askToFollow() {
    // In the window, not in a box: the question comes while the user may be
    // typing, and no key meant for the memo may answer it or be lost to it.
    // Until it is answered, Save asks before it writes over the change.
    m_bar.ask(Texts::followChange());
}

void MemoFileWatch::answered(UserPrompts::Answer answer) {
    if (m_stopped)
        return;
    // The file as it is now, with whatever changed while the question was
    // open.
    const std::optional<MemoFile::Loaded> now = readFile();
    if (!now)
        return;
    switch (answer) {
    case UserPrompts::Answer::Yes:
        follow(*now);
        break;
    case UserPrompts::Answer::No:
        m_document.keptOver(now->version);
        break;
    case UserPrompts::Answer::BackedOut:
    case UserPrompts::Answer::Unanswered:
        break; // decided later: Save asks before it writes over the change
    }
}
