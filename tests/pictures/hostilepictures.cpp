// Writes the picture files that the tests of the installed program put on
// the clipboard (through clipboardowner) and in the picture file, into the
// folder given: broken, hostile, sound ones in several formats, and one large
// enough to be sent in pieces.
#include "picturebombs.h"
#include "picturesamples.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

namespace {

// Noise does not compress, so the PNG stays larger than one piece; its
// top-left corner has the colour given, for the test to look for.
QImage noiseWithCorner(QColor corner) {
    QImage image(400, 300, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 40 && y < 30 ? corner.rgb() : random.generate() | 0xFF000000);
    }
    return image;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray red = encoded(solid(40, 30, QColor(200, 30, 40)), "PNG");
    // 40 x 30 pixels at 24 bits, 120 bytes a row after the 54 of the header:
    // the last 15 rows of the file, the picture's top half, are cut off.
    const QByteArray blue = encoded(solid(40, 30, QColor(20, 90, 220)), "BMP");
    const QList<std::pair<const char *, QByteArray>> files = {
        {"truncated.png", red.left(red.size() / 2)},
        {"truncated.bmp", blue.left(54 + 15 * 120)},
        {"truncated-header.bmp", blue.left(27)},
        {"empty", {}},
        {"huge.png", PictureBombs::png()},
        {"huge.bmp", PictureBombs::bmp(60000, 60000)},
        {"runs.bmp", PictureBombs::rleBmp()},
        {"red.png", red},
        {"green.jpeg", encoded(solid(40, 30, QColor(30, 180, 60)), "JPEG")},
        {"pieces.png", encoded(noiseWithCorner(QColor(250, 130, 10)), "PNG")},
    };
    for (const auto &[name, bytes] : files) {
        QFile file(folder.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
