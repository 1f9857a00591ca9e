#include "platform/system/filefacts.h"

#include <QFile>
#include <sys/stat.h>

namespace {

bool statOf(const QString &path, struct stat *st) {
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

} // namespace

FileStamp FileStamp::of(const QString &path) {
    struct stat st;
    if (!statOf(path, &st))
        return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            quint64(st.st_dev), quint64(st.st_ino)};
}

FileKind fileKindOf(const QString &path) {
    struct stat st;
    if (!statOf(path, &st))
        return FileKind::None;
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(st.st_mode))
        return FileKind::Pipe;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return FileKind::Device;
    if (S_ISSOCK(st.st_mode))
        return FileKind::Socket;
    return FileKind::Other;
}
