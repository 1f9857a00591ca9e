#include "window/clipboardwatch.h"

#include "picture/clipboardpicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

ClipboardWatch::ClipboardWatch(QObject *parent)
    : QObject(parent)
    , m_readableTypes(QImageReader::supportedMimeTypes()) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardWatch::update);
    update();
}

void ClipboardWatch::update() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    m_holdsPicture =
        data && !ClipboardPicture::bestFormat(data->formats(), m_readableTypes).isEmpty();
}
