#include "storage/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

namespace {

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

QString replace(const QString &path, const QByteArray &bytes) {
    QSaveFile file(fileToReplace(path));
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

} // namespace WholeFile
