#pragma once

#include "picture/picturereader.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The picture on the clipboard. Programs on X11 offer a copied picture in
// several formats at once (image/png, image/bmp, image/jpeg, ...).
namespace ClipboardPicture {

// Which of the offered formats to take the picture in: of those that Qt
// reads (readable, as QImageReader::supportedMimeTypes() lists them) the one
// that keeps the picture best, lossless formats with transparency first and
// lossy JPEG last, then any other picture format Qt reads. Empty when none
// of the offered formats is a picture Qt reads.
QString bestFormat(const QStringList &offered, const QList<QByteArray> &readable);

// The most bytes taken from the clipboard for one picture, where an owner
// may send gigabytes. Encoded, a picture takes at most about as many bytes
// as its pixels do (an uncompressed BMP), so this lets through what the
// reader's limit lets through, but for pictures written out as text.
inline constexpr qsizetype largestBytes = qsizetype(PictureReader::allocationLimitMegabytes) << 20;

// The picture in bytes taken from the clipboard; a null image where they
// hold none that can be read.
QImage read(QByteArray bytes);

// bestFormat() against the formats this build of Qt reads. Their list is
// made only for a clipboard that offers a picture at all: making it loads
// the plugin of every picture format.
QString bestReadableFormat(const QStringList &offered);

} // namespace ClipboardPicture
