#include "storage/atomicwrite.h"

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

enum class Kind { UsersFile, PrivateFile };

QString write(const QString &path, QByteArrayView bytes, Kind kind) {
    const QString target = fileToReplace(path);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return QStringLiteral("Not a regular file");
    QSaveFile file(target);
    // A folder that refuses a new file may still hold a file that can be
    // written: then, and only then (Qt falls back only where the temporary
    // file is refused for lack of permission), the file is written in place.
    file.setDirectWriteFallback(kind == Kind::UsersFile);
    // Unbuffered, so that a failing write fails here with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Set on the temporary file, before anything is written into it.
    if (kind == Kind::PrivateFile &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // A write cut short by a full disk or a size limit reports no error; the
    // next one, which can write nothing, does.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

QString writeFileAtomically(const QString &path, QByteArrayView bytes) {
    return write(path, bytes, Kind::UsersFile);
}

QString writePrivateFileAtomically(const QString &path, QByteArrayView bytes) {
    return write(path, bytes, Kind::PrivateFile);
}
