#include "picture/clipboardpicture.h"

#include "picture/picturereader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace ClipboardPicture {

namespace {

// Best first: full colour and transparency without loss, then formats that
// lose colours (palettes, grey, one bit) or an alpha channel, then JPEG,
// which loses detail.
const QStringList preferred = {
    QStringLiteral("image/png"),
    QStringLiteral("image/bmp"),
    QStringLiteral("image/tiff"),
    QStringLiteral("image/webp"),
    QStringLiteral("image/x-tga"),
    QStringLiteral("image/x-portable-pixmap"),
    QStringLiteral("image/gif"),
    QStringLiteral("image/x-xpixmap"),
    QStringLiteral("image/x-portable-graymap"),
    QStringLiteral("image/x-portable-bitmap"),
    QStringLiteral("image/x-xbitmap"),
    QStringLiteral("image/jpeg"),
};

} // namespace

QString bestFormat(const QStringList &offered, const QList<QByteArray> &readable) {
    const auto isReadable = [&](const QString &format) {
        return readable.contains(format.toLatin1());
    };
    for (const QString &format : preferred) {
        if (offered.contains(format) && isReadable(format))
            return format;
    }
    for (const QString &format : offered) {
        if (isReadable(format))
            return format;
    }
    return {};
}

QString bestReadableFormat(const QStringList &offered) {
    const bool offersPicture = std::any_of(offered.begin(), offered.end(), [](const QString &f) {
        return f.startsWith(QLatin1String("image/"));
    });
    if (!offersPicture)
        return {};
    static const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    return bestFormat(offered, readable);
}

QImage read(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PictureReader::read(&buffer);
}

} // namespace ClipboardPicture
