#include "storage/atomicwrite.h"

#include "platform/system/filesync.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString fileToReplace(const QString &path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

namespace {

// Writes bytes at the file's position. A write cut short by a full disk or
// a size limit reports no error; the next one, which can write nothing,
// does. The file is unbuffered, so that a failing write fails here with the
// system's reason.
bool writeAll(QFileDevice &file, QByteArrayView bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Writes bytes over the file at path, which stays the same file with its
// links and its mode. Opened for reading too, so that it is not cut to
// nothing first. The bytes beyond its old end are written first: they take
// the room on disk that the new bytes need beyond what the old ones have
// (growing the file by resize() would take none where the system makes a
// hole, as ext4 and tmpfs do), so a full disk or a size limit refuses them
// before any old byte has changed, and the file is cut back to its old
// length. The bytes over the old ones have their room already. Success is
// reported once the bytes are on the disk, as the rename's path does
// (QSaveFile syncs before it renames): Qt syncs no file opened without
// truncation, so the system is asked to, and a sync that fails leaves the
// file incomplete for all the program knows.
FileWrite writeInPlace(const QString &path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {file.errorString()};
    const qint64 oldSize = file.size();
    if (bytes.size() > oldSize && (!file.seek(oldSize) || !writeAll(file, bytes.sliced(oldSize)))) {
        const QString reason = file.errorString();
        return {reason, !file.resize(oldSize)};
    }
    if (!file.seek(0) || !writeAll(file, bytes.first(qMin(oldSize, bytes.size()))) ||
        (bytes.size() < oldSize && !file.resize(bytes.size())))
        return {file.errorString(), true};
    if (QString reason = syncToDisk(file); !reason.isEmpty())
        return {std::move(reason), true};
    return {};
}

enum class Kind { UsersFile, PrivateFile };

FileWrite write(const QString &path, QByteArrayView bytes, Kind kind) {
    const QString target = fileToReplace(path);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return {QStringLiteral("Not a regular file")};
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder that refuses a new file may still hold a file that can
        // be written: then, and only then, the file is written in place.
        if (kind == Kind::UsersFile && info.exists() && info.isWritable() &&
            !QFileInfo(info.absolutePath()).isWritable())
            return writeInPlace(target, bytes);
        return {file.errorString()};
    }
    // Set on the temporary file, before anything is written into it.
    if (kind == Kind::PrivateFile &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {reason};
    }
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {reason};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}

} // namespace

FileWrite writeFileAtomically(const QString &path, QByteArrayView bytes) {
    return write(path, bytes, Kind::UsersFile);
}

QString writePrivateFileAtomically(const QString &path, QByteArrayView bytes) {
    return write(path, bytes, Kind::PrivateFile).failure;
}
