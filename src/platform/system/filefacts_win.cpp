#include "platform/system/filefacts.h"

#include <QDateTime>
#include <QFileInfo>

// Windows names a file by no number that Qt gives: the stamp is its size and
// its time, to the millisecond.
FileStamp FileStamp::of(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000, 0, 0};
}

FileKind fileKindOf(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::None;
    if (info.isDir())
        return FileKind::Folder;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}
