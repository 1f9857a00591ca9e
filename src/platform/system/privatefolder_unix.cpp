#include "platform/system/privatefolder.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString failure(const QString &path, int error) {
    return path + QStringLiteral(": ") + qt_error_string(error);
}

} // namespace

QString makePrivateFolder(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return failure(path, errno);
    struct stat status;
    if (::lstat(native.constData(), &status) != 0)
        return failure(path, errno);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return path + QStringLiteral(": not a folder of the user's");
    // Set each time, the right mode too: the chmod is what marks the start of
    // each recovery copy's write in the folder's inotify events, which the
    // benchmark times the writer by (the copy itself comes through an unnamed
    // temporary file).
    if (::chmod(native.constData(), 0700) != 0)
        return failure(path, errno);
    return {};
}
