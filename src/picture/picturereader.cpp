#include "picture/picturereader.h"

#include <QImageIOHandler>
#include <QImageReader>

namespace PictureReader {

namespace {

QImage readWith(QImageReader &reader) {
    // Qt's BMP reader leaves the pixels that a short file or a sparse RLE
    // run does not give as it found them in memory, showing whatever the
    // program freed there last. Handed a cleared picture of the size and
    // format it reads, it fills that one instead.
    QImage picture;
    if (QImageIOHandler::allocateImage(reader.size(), reader.imageFormat(), &picture))
        picture.fill(0);
    if (!reader.read(&picture))
        return {};
    return picture;
}

} // namespace

QImage read(QIODevice *device) {
    // The limit is one for the whole program; setting it here keeps every
    // picture that is read under it, whatever the environment asks for.
    QImageReader::setAllocationLimit(allocationLimitMegabytes);
    // Nearly always a BMP, which Qt reads itself: telling the format by
    // content first would load the plugin of every other format, tens of
    // milliseconds of the start.
    const qint64 start = device->pos();
    QImageReader bmp(device, "bmp");
    bmp.setAutoDetectImageFormat(false);
    if (QImage picture = readWith(bmp); !picture.isNull())
        return picture;
    if (!device->seek(start))
        return {};
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    return readWith(reader);
}

} // namespace PictureReader
