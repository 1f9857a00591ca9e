#pragma once

#include <QByteArray>
#include <QImage>

// The picture file's format: an uncompressed Windows bitmap.
namespace BmpWriter {

// The BMP file of picture, rows bottom-up: 24 bits a pixel with a
// BITMAPINFOHEADER, or, where the picture has an alpha channel, 32 bits a
// pixel with a BITMAPV5HEADER whose bit fields name the alpha byte, which is
// how other programs find the transparency. Every picture kind is written in
// full colour, palettes and one-bit pictures included. Empty for a null
// picture.
QByteArray encode(const QImage &picture);

} // namespace BmpWriter
