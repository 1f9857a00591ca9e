#include "storage/memofile.h"

#include "storage/atomicwrite.h"
#include "storage/memocodec.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The encoding of the memo file that a save replaces: a memo kept as UTF-8
// stays UTF-8, so that a file read and saved again is the same bytes.
MemoCodec::Encoding encodingOnDisk(const QString &path) {
    // Never opens a pipe or a device, which the save refuses anyway.
    if (!QFileInfo(path).isFile())
        return MemoCodec::Encoding::Cp932;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return MemoCodec::Encoding::Cp932;
    return MemoCodec::encodingOf(file.read(3));
}

} // namespace

namespace MemoFile {

Loaded load(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {{}, QStringLiteral("Not a regular file"), {}};
    // The stamp before the bytes: a change while they are read shows as a
    // stamp that differs next time.
    const FileStamp stamp = FileStamp::of(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString(), {}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {{}, file.errorString(), {}};
    return {MemoCodec::decode(bytes), {}, FileVersion(stamp, bytes)};
}

FileWrite save(const QString &path, QStringView text, FileVersion *written) {
    const QByteArray bytes = MemoCodec::encode(text, encodingOnDisk(path));
    FileWrite result = writeFileAtomically(path, bytes);
    if (written && result.succeeded())
        *written = FileVersion(FileStamp::of(path), bytes);
    else if (written && result.leftIncomplete)
        *written = FileVersion::read(path).value_or(FileVersion());
    return result;
}

} // namespace MemoFile
