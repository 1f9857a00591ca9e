#include "picture/picturefile.h"

#include <QImageReader>

namespace PictureFile {

QImage load(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace PictureFile
