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

// A BMP header for 8500 x 8500 pixels (289 MB as Qt holds it), just over
// the limit: without one, Qt gives back a picture of that size from these
// few bytes.
inline QByteArray bmp() {
    QByteArray bytes(54, '\0');
    char *b = bytes.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(54, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(8500, b + 18);
    qToLittleEndian<qint32>(8500, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(24, b + 28);
    return bytes + QByteArray(64, '\0');
}

// A GIF of 65535 x 65535 pixels (17 GB as Qt holds it).
inline QByteArray gif() {
    static const char bytes[] = "GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00"
                                ",\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x02\x44\x01\x00;";
    return QByteArray(bytes, sizeof(bytes) - 1);
}

} // namespace PictureBombs
