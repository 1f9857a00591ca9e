#include "picture/bmpwriter.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <cstring>

namespace BmpWriter {

namespace {

constexpr quint32 fileHeaderSize = 14;
constexpr quint32 infoHeaderSize = 40;
constexpr quint32 v5HeaderSize = 124;
constexpr quint32 compressionNone = 0;          // BI_RGB
constexpr quint32 compressionBitFields = 3;     // BI_BITFIELDS: uncompressed, masks given
constexpr quint32 colourSpaceSrgb = 0x73524742; // 'sRGB'
constexpr quint32 intentImages = 4;             // LCS_GM_IMAGES

QByteArray headers(const QImage &image, bool withAlpha, quint32 pixelBytes) {
    const quint32 headerSize = withAlpha ? v5HeaderSize : infoHeaderSize;
    const quint32 dataOffset = fileHeaderSize + headerSize;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(dataOffset + pixelBytes) << quint16(0) << quint16(0) << dataOffset;
    // A positive height: rows run bottom-up, as every reader expects.
    out << headerSize << qint32(image.width()) << qint32(image.height()) << quint16(1)
        << quint16(withAlpha ? 32 : 24) << (withAlpha ? compressionBitFields : compressionNone)
        << pixelBytes << qint32(image.dotsPerMeterX()) << qint32(image.dotsPerMeterY())
        << quint32(0) << quint32(0);
    if (withAlpha) {
        out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF)
            << quint32(0xFF000000);
        out << colourSpaceSrgb;
        for (int i = 0; i < 9; ++i) // end points, unused with sRGB
            out << quint32(0);
        out << quint32(0) << quint32(0) << quint32(0); // gamma, unused with sRGB
        out << intentImages << quint32(0) << quint32(0) << quint32(0);
    }
    return bytes;
}

} // namespace

QByteArray encode(const QImage &picture) {
    if (picture.isNull())
        return {};
    const bool withAlpha = picture.hasAlphaChannel();
    // ARGB32 read as little-endian words is the bytes B, G, R, A; BGR888 is
    // the bytes B, G, R.
    const QImage image =
        picture.convertToFormat(withAlpha ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowBytes =
        withAlpha ? qsizetype(width) * 4 : (qsizetype(width) * 3 + 3) & ~qsizetype(3);

    QByteArray bytes = headers(image, withAlpha, quint32(rowBytes * height));
    const qsizetype dataOffset = bytes.size();
    bytes.resize(dataOffset + rowBytes * height, '\0');
    char *row = bytes.data() + dataOffset;
    for (int y = height - 1; y >= 0; --y, row += rowBytes) {
        if (withAlpha)
            qToLittleEndian<quint32>(image.constScanLine(y), width, row);
        else
            std::memcpy(row, image.constScanLine(y), size_t(width) * 3);
    }
    return bytes;
}

} // namespace BmpWriter
