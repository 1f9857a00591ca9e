#include "storage/memofile.h"

#include "storage/memocodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace MemoFile {

namespace {

QString notRegularFile() {
    return QStringLiteral("Not a regular file");
}

// The file that a save must replace: the target of a symbolic link rather
// than the link itself.
QString fileToReplace(const QString &path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

} // namespace

Loaded load(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {{}, notRegularFile()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {{}, file.errorString()};
    return {MemoCodec::decode(bytes), {}};
}

QString save(const QString &path, QStringView text) {
    const QString target = fileToReplace(path);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return notRegularFile();
    const QByteArray bytes = MemoCodec::encode(text);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace MemoFile
