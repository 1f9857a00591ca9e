#pragma once

#include <QByteArray>
#include <QtEndian>

// Small picture files whose headers claim pictures of many gigabytes: read
// naively, a few bytes would ask for all the memory there is.
namespace PictureBombs {

inline quint32 crc32(const QByteArray &bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray bigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data) {
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(crc32(type + data));
}

// A valid PNG of 60000 x 60000 RGBA pixels (14 GB) in some hundred bytes.
inline QByteArray png() {
    const QByteArray header =
        bigEndian32(60000) + bigEndian32(60000) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const QByteArray rows = qCompress(QByteArray(240001 * 4, '\0')).mid(4); // zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows) +
           pngChunk("IEND", {});
}

// The header of a BMP of width x height pixels at 24 bits, or at 8 bits
// with a palette of green and white and compression (1 for RLE8).
inline QByteArray bmpHeader(qint32 width, qint32 height, quint16 bits = 24, quint32 compression = 0,
                            quint32 dataBytes = 0) {
    const quint32 palette = bits == 8 ? 2 * 4 : 0;
    QByteArray bytes(54 + palette, '\0');
    char *b = bytes.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(54 + palette, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(bits, b + 28);
    qToLittleEndian<quint32>(compression, b + 30);
    qToLittleEndian<quint32>(dataBytes, b + 34);
    if (palette) {
        qToLittleEndian<quint32>(2, b + 46);
        qToLittleEndian<quint32>(0x0000C000, b + 54); // colour 0 green
        qToLittleEndian<quint32>(0x00FFFFFF, b + 58); // colour 1 white
    }
    return bytes;
}

// A BMP header for 8500 x 8500 pixels (289 MB as Qt holds it), just over
// the limit: without one, Qt gives back a picture of that size from these
// few bytes.
inline QByteArray bmp(qint32 width = 8500, qint32 height = 8500) {
    return bmpHeader(width, height) + QByteArray(64, '\0');
}

// An RLE8 BMP of 4 x 4 pixels whose runs reach past the row, past the last
// row and past the end of the file: a run of 255 pixels, a move 127 pixels
// right and down, and a run of 200 pixels given as they are of which only
// two follow.
inline QByteArray rleBmp() {
    const QByteArray runs("\xFF\x01"
                          "\x00\x02\x7F\x7F"
                          "\x00\xC8\x01\x00",
                          10);
    return bmpHeader(4, 4, 8, 1, quint32(runs.size())) + runs;
}

// A GIF of 65535 x 65535 pixels (17 GB as Qt holds it).
inline QByteArray gif() {
    static const char bytes[] = "GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00"
                                ",\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x02\x44\x01\x00;";
    return QByteArray(bytes, sizeof(bytes) - 1);
}

} // namespace PictureBombs
