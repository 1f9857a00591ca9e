#include "picture/picturereader.h"

#include <QImageReader>

namespace PictureReader {

QImage read(QIODevice *device) {
    // The limit is one for the whole program; setting it here keeps every
    // picture that is read under it, whatever the environment asks for.
    QImageReader::setAllocationLimit(allocationLimitMegabytes);
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace PictureReader
