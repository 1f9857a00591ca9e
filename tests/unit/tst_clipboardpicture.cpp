#include "picture/clipboardpicture.h"
#include "picturebombs.h"
#include "picturesamples.h"

#include <QBuffer>
#include <QTest>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

class TestClipboardPicture : public QObject {
    Q_OBJECT
private slots:
    void bestFormat_data();
    void bestFormat();
    void readRefusesOrFillsBrokenPictures_data();
    void readRefusesOrFillsBrokenPictures();
};

namespace {

// Leaves freed memory full of a pattern, as a reader that does not clear
// its picture would find it.
void soilFreedMemory() {
    QList<void *> blocks;
    for (size_t bytes = 1024; bytes <= 64 * 1024; bytes *= 2) {
        for (int i = 0; i < 4; ++i) {
            blocks.append(std::malloc(bytes));
            std::memset(blocks.last(), 0x5A, bytes);
        }
    }
    for (void *block : blocks)
        std::free(block);
}

} // namespace

void TestClipboardPicture::bestFormat_data() {
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QList<QByteArray>>("readable");
    QTest::addColumn<QString>("best");

    const QList<QByteArray> qtReads = {
        "image/bmp",     "image/gif",  "image/jpeg", "image/png",
        "image/svg+xml", "image/tiff", "image/webp", "image/x-portable-pixmap"};
    QTest::newRow("PNG before BMP and JPEG, whatever the offered order")
        << QStringList{u"image/jpeg"_s, u"image/bmp"_s, u"image/png"_s} << qtReads
        << u"image/png"_s;
    QTest::newRow("BMP when there is no PNG")
        << QStringList{u"TARGETS"_s, u"image/jpeg"_s, u"image/bmp"_s} << qtReads << u"image/bmp"_s;
    QTest::newRow("lossy JPEG only when nothing better is offered")
        << QStringList{u"image/jpeg"_s, u"image/svg+xml"_s} << qtReads << u"image/jpeg"_s;
    QTest::newRow("GIF before JPEG")
        << QStringList{u"image/jpeg"_s, u"image/gif"_s} << qtReads << u"image/gif"_s;
    QTest::newRow("a picture format Qt reads but not ranked is still taken")
        << QStringList{u"text/plain"_s, u"image/svg+xml"_s} << qtReads << u"image/svg+xml"_s;
    QTest::newRow("a preferred format Qt cannot read is passed over")
        << QStringList{u"image/png"_s, u"image/gif"_s}
        << QList<QByteArray>{"image/gif", "image/jpeg"} << u"image/gif"_s;
    QTest::newRow("a picture format Qt does not know is passed over")
        << QStringList{u"image/x-unknown"_s, u"image/jpeg"_s} << qtReads << u"image/jpeg"_s;
    QTest::newRow("text alone is no picture")
        << QStringList{u"text/plain"_s, u"UTF8_STRING"_s, u"text/html"_s} << qtReads << QString();
    QTest::newRow("a file list that names a picture is no picture")
        << QStringList{u"text/uri-list"_s, u"x-special/gnome-copied-files"_s} << qtReads
        << QString();
    QTest::newRow("an empty clipboard is no picture") << QStringList() << qtReads << QString();
}

void TestClipboardPicture::bestFormat() {
    QFETCH(QStringList, offered);
    QFETCH(QList<QByteArray>, readable);
    QFETCH(QString, best);
    QCOMPARE(ClipboardPicture::bestFormat(offered, readable), best);
}

void TestClipboardPicture::readRefusesOrFillsBrokenPictures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected"); // null: refused

    const QByteArray png = encoded(solid(64, 64, Qt::red), "PNG");
    QTest::newRow("a PNG cut in half is refused") << png.left(png.size() / 2) << QImage();
    QTest::newRow("no bytes are no picture") << QByteArray() << QImage();
    QTest::newRow("a PNG claiming 60000 x 60000 pixels is refused")
        << PictureBombs::png() << QImage();
    QTest::newRow("a BMP claiming 60000 x 60000 pixels is refused")
        << PictureBombs::bmp(60000, 60000) << QImage();
    QTest::newRow("RLE runs past the row, the picture and the file are refused")
        << PictureBombs::rleBmp() << QImage();

    // 64 x 64 pixels at 24 bits: 192 bytes a row after the 54 of the
    // header, the bottom row first. Cut after 40 rows, the top 24 are black.
    QImage cut = solid(64, 64, Qt::blue);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 64; ++x)
            cut.setPixel(x, y, qRgb(0, 0, 0));
    }
    QTest::newRow("a BMP cut short shows the rows it holds, black above them")
        << encoded(solid(64, 64, Qt::blue), "BMP").left(54 + 40 * 192) << cut;

    // One run of 64 white pixels in the bottom row, then the end of the
    // picture: the pixels that no run reached are colour 0, green.
    const QByteArray runs("\x40\x01\x00\x01", 4);
    QImage sparse = solid(64, 64, QColor(0, 0xC0, 0));
    for (int x = 0; x < 64; ++x)
        sparse.setPixel(x, 63, qRgb(255, 255, 255));
    QTest::newRow("an RLE BMP that ends early has colour 0 where no run reached")
        << PictureBombs::bmpHeader(64, 64, 8, 1, quint32(runs.size())) + runs << sparse;
}

void TestClipboardPicture::readRefusesOrFillsBrokenPictures() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    soilFreedMemory();
    const QImage picture = ClipboardPicture::read(bytes);
    QCOMPARE(picture.isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_GUILESS_MAIN(TestClipboardPicture)
#include "tst_clipboardpicture.moc"
