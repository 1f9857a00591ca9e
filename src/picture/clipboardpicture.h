#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

// The picture on the clipboard. Programs on X11 offer a copied picture in
// several formats at once (image/png, image/bmp, image/jpeg, ...).
namespace ClipboardPicture {

// Which of the offered formats to take the picture in: of those that Qt
// reads (readable, as QImageReader::supportedMimeTypes() lists them) the one
// that keeps the picture best, lossless formats with transparency first and
// lossy JPEG last, then any other picture format Qt reads. Empty when none
// of the offered formats is a picture Qt reads.
QString bestFormat(const QStringList &offered, const QList<QByteArray> &readable);

// The clipboard's picture, taken in the best of the offered formats; a null
// image where the clipboard holds no picture or it cannot be read.
QImage take(const QMimeData *clipboard);

} // namespace ClipboardPicture
