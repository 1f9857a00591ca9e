#include "picture/picturefile.h"

#include "picture/bmpwriter.h"
#include "picture/picturereader.h"
#include "storage/atomicwrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace PictureFile {

QImage load(const QString &path, FileVersion &version) {
    version = {};
    // The stamp before the bytes: a change while they are read shows as a
    // stamp that differs next time.
    const FileStamp stamp = FileStamp::of(path);
    // Read whole for its version, a file must be a regular one (a device
    // has no end, a pipe waits for a writer) and of a size that a picture
    // the reader accepts may have.
    if (!QFileInfo(path).isFile() || stamp.size > largestFile)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {};
    version = FileVersion(stamp, bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PictureReader::read(&buffer);
}

QString save(const QString &path, const QImage &picture, FileVersion *written) {
    const QByteArray bytes = BmpWriter::encode(picture);
    const QString failure = writeFileAtomically(path, bytes).failure;
    if (failure.isEmpty() && written)
        *written = FileVersion(FileStamp::of(path), bytes);
    return failure;
}

} // namespace PictureFile
