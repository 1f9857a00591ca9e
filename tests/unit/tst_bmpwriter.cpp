#include "picture/bmpwriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

quint32 field32(const QByteArray &bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 field16(const QByteArray &bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

QImage pixels(QImage::Format format, int width, const QList<QRgb> &values) {
    QImage image(width, int(values.size()) / width, format);
    for (int i = 0; i < values.size(); ++i)
        image.setPixel(i % width, i / width, values[i]);
    return image;
}

QImage palette(QImage::Format format, const QList<QRgb> &colours) {
    QImage image(2, 2, format);
    image.setColorTable(colours);
    image.fill(1);
    image.setPixel(0, 0, 0);
    return image;
}

QImage readBack(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

} // namespace

class TestBmpWriter : public QObject {
    Q_OBJECT
private slots:
    void encodeWritesAnUncompressedBitmap_data();
    void encodeWritesAnUncompressedBitmap();
};

void TestBmpWriter::encodeWritesAnUncompressedBitmap_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<QByteArray>("pixelData"); // empty: not compared byte for byte

    // Top row red, green, blue; bottom row white, black, (1, 2, 3).
    const QImage opaque = pixels(QImage::Format_RGB32, 3,
                                 {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                  qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(1, 2, 3)});
    QTest::newRow("24-bit rows run bottom-up, padded to four bytes")
        << opaque << 24
        << "\xFF\xFF\xFF\x00\x00\x00\x03\x02\x01\x00\x00\x00"
           "\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\x00\x00\x00"_ba;
    QTest::newRow("alpha is kept, not dropped as Qt's own writer does")
        << pixels(QImage::Format_ARGB32, 2, {qRgba(10, 20, 30, 128), qRgba(0, 0, 0, 0)}) << 32
        << "\x1E\x14\x0A\x80\x00\x00\x00\x00"_ba;
    QTest::newRow("premultiplied alpha is written straight")
        << pixels(QImage::Format_ARGB32, 2, {qRgba(200, 100, 50, 128), qRgba(255, 255, 255, 1)})
               .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        << 32 << QByteArray();
    QTest::newRow("a palette picture is written in full colour, not as 4 bits")
        << palette(QImage::Format_Indexed8, {qRgb(9, 8, 7), qRgb(1, 2, 3)}) << 24
        << "\x03\x02\x01\x03\x02\x01\x00\x00\x07\x08\x09\x03\x02\x01\x00\x00"_ba;
    QTest::newRow("a one-bit picture is written in full colour")
        << palette(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)}) << 24 << QByteArray();
    QTest::newRow("a palette with a transparent colour keeps its transparency")
        << palette(QImage::Format_Indexed8, {qRgba(0, 0, 0, 0), qRgb(1, 2, 3)}) << 32
        << QByteArray();
    QList<QRgb> ramp;
    for (int i = 0; i < 15; ++i)
        ramp.append(qRgb(i * 16, 255 - i * 16, i));
    QTest::newRow("rows of 15 bytes are padded to 16, in three rows")
        << pixels(QImage::Format_RGB888, 5, ramp) << 24 << QByteArray();
}

void TestBmpWriter::encodeWritesAnUncompressedBitmap() {
    QFETCH(QImage, picture);
    QFETCH(int, bitsPerPixel);
    QFETCH(QByteArray, pixelData);
    const QByteArray bytes = BmpWriter::encode(picture);
    const bool withAlpha = bitsPerPixel == 32;
    const quint32 headerSize = withAlpha ? 124 : 40;
    const quint32 rowBytes = (picture.width() * bitsPerPixel / 8 + 3) & ~3u;

    QCOMPARE(bytes.left(2), "BM"_ba);
    QCOMPARE(field32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(field32(bytes, 10), 14 + headerSize);
    QCOMPARE(field32(bytes, 14), headerSize);
    QCOMPARE(qint32(field32(bytes, 18)), picture.width());
    QCOMPARE(qint32(field32(bytes, 22)), picture.height()); // positive: bottom-up
    QCOMPARE(field16(bytes, 26), quint16(1));
    QCOMPARE(field16(bytes, 28), quint16(bitsPerPixel));
    QCOMPARE(field32(bytes, 30), withAlpha ? 3u : 0u); // bit fields or plain RGB, never RLE
    QCOMPARE(field32(bytes, 34), rowBytes * picture.height());
    QCOMPARE(field32(bytes, 46), 0u); // no palette
    QCOMPARE(quint32(bytes.size()), 14 + headerSize + rowBytes * picture.height());
    if (withAlpha) {
        QCOMPARE(field32(bytes, 54), 0x00FF0000u);
        QCOMPARE(field32(bytes, 58), 0x0000FF00u);
        QCOMPARE(field32(bytes, 62), 0x000000FFu);
        QCOMPARE(field32(bytes, 66), 0xFF000000u);
    }
    if (!pixelData.isEmpty())
        QCOMPARE(bytes.mid(14 + headerSize), pixelData);

    const QImage back = readBack(bytes);
    QCOMPARE(back.size(), picture.size());
    QCOMPARE(back.hasAlphaChannel(), withAlpha);
    const QImage::Format straight = withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QCOMPARE(back.convertToFormat(straight), picture.convertToFormat(straight));
}

QTEST_MAIN(TestBmpWriter)
#include "tst_bmpwriter.moc"
