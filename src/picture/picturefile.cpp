#include "picture/picturefile.h"

#include "picture/bmpwriter.h"
#include "picture/picturereader.h"
#include "storage/atomicwrite.h"

#include <QBuffer>

namespace PictureFile {

QImage load(const QString &path, FileVersion &version) {
    // Read whole for its version, and of a size that a picture the reader
    // accepts may have.
    WholeFile file = WholeFile::read(path, largestFile);
    version = file.version;
    if (file.outcome != WholeFile::Outcome::Read)
        return {};
    QBuffer buffer(&file.bytes);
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
