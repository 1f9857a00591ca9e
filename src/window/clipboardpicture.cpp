#include "window/clipboardpicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

bool offersPicture(const QStringList &formats, const QStringList &readableTypes) {
    for (const QString &format : formats)
        if (format == QLatin1String("application/x-qt-image") || readableTypes.contains(format))
            return true;
    return false;
}

ClipboardPicture::ClipboardPicture(QObject *parent)
    : QObject(parent) {
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        m_readableTypes.append(QString::fromLatin1(type));
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardPicture::update);
    update();
}

void ClipboardPicture::update() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    m_holdsPicture = data && offersPicture(data->formats(), m_readableTypes);
}
