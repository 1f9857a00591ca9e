#pragma once

#include <QByteArrayView>
#include <QString>

// How a write of a file went.
struct FileWrite {
    // The system's reason on failure; empty on success.
    QString failure;
    // Only where the file was written in place: the write failed after the
    // file's first byte was changed, so it holds neither what it held nor
    // the new bytes.
    bool leftIncomplete = false;

    bool succeeded() const { return failure.isEmpty(); }
};

// Replaces the file at path with bytes through a temporary file beside it and
// a rename, so the file is always either what it was or bytes, whole. A
// symbolic link keeps pointing where it did and its target is replaced; the
// target's permissions are kept. Refuses to replace anything but a regular
// file. Where the folder refuses the temporary file but the file itself may
// be written, it is written in place instead: the room for the new bytes is
// taken first, so that a full disk or a size limit leaves the file as it
// was, and only a write that fails after that leaves it incomplete.
FileWrite writeFileAtomically(const QString &path, QByteArrayView bytes);

// writeFileAtomically() for a private file of the program's own (a recovery
// copy): mode 0600 whatever it replaces and whatever the umask, and never
// written in place, since its folder is the program's.
// Returns the reason on failure and an empty string on success.
QString writePrivateFileAtomically(const QString &path, QByteArrayView bytes);

// The file that a save to path replaces: the target of a symbolic link (the
// last of a chain, or where a dangling one points) rather than the link.
QString fileToReplace(const QString &path);
