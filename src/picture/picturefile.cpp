#include "picture/picturefile.h"

#include "picture/bmpwriter.h"
#include "picture/picturereader.h"
#include "storage/atomicwrite.h"

#include <QFile>

namespace PictureFile {

QImage load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return PictureReader::read(&file);
}

QString save(const QString &path, const QImage &picture) {
    return writeFileAtomically(path, BmpWriter::encode(picture));
}

} // namespace PictureFile
