#pragma once

#include <QString>

// The recovery copy: the main memo's unsaved text, kept in the user's state
// folder so that a crash, a kill or a power cut loses nothing typed. Copies
// are private: mode 0600 in a folder of mode 0700, whatever the umask; on
// Windows in a folder whose access list grants the user alone.
namespace RecoveryFile {

// The folder of the copies in the folder of the user's state, stateHome.
QString folder(const QString &stateHome);
// folder() of the user's state on this machine: vlpad in $XDG_STATE_HOME, or
// in ~/.local/state where that is unset or not an absolute path; on Windows
// vlpad in the user's local application data (%LOCALAPPDATA%\vlpad).
QString defaultFolder();

// The copy's file name for the memo file at memoPath, a full path: the path
// percent-encoded, so that every memo file has a copy of its own and a person
// can tell which. A path too long for a file name is cut short and told
// apart by a hash of the whole.
QString fileName(const QString &memoPath);

// Writes text to the copy at path (in folder(), which is made where it is
// missing) through a temporary file and a rename, as UTF-16 with a byte order
// mark, which keeps every character the memo can hold. Returns the reason on
// failure and an empty string on success.
QString write(const QString &path, const QString &text);

struct Read {
    bool exists = false;
    QString text;
    // Why a copy that is there could not be read; empty when it was read.
    QString failure;
};
Read read(const QString &path);

// Removes the copy; no copy is not a failure. Returns the reason on failure.
QString remove(const QString &path);

// Moves a copy that cannot be read out of the way, beside it under a name of
// its own (path.unreadable, or with a number after it), so that it is kept
// and new copies can be made. Returns where it now is, or an empty string
// where it could not be moved.
QString setAside(const QString &path);

// Moves a copy that the user neither restored nor threw away (the offer
// was backed out of) out of the way of the copies made from now on, beside
// it under a name of its own (path.later, or with a number after it), so
// that it is kept for a later start. Returns where it now is, or an empty
// string where it could not be moved.
QString putOff(const QString &path);
// Where no copy is at path, moves the oldest copy that putOff() kept for it
// back to path, to be offered again. Returns whether one came back.
bool bringBackPutOff(const QString &path);

} // namespace RecoveryFile
