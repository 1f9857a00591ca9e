#include "picture/clipboardpicturetaker.h"

#include "picture/clipboardpicture.h"
#include "picture/x11clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>

ClipboardPictureTaker::ClipboardPictureTaker(QObject *parent)
    : QObject(parent) {}

void ClipboardPictureTaker::take() {
    cancel();
    X11Clipboard *x11 = X11Clipboard::instance();
    if (!x11) {
        pass(ClipboardPicture::take(QGuiApplication::clipboard()->mimeData()));
        return;
    }
    // The formats are asked afresh: the clipboard may have changed since
    // the corner watch last asked.
    m_question = x11->askFormats(this);
    connect(m_question, &X11ClipboardTransfer::finished, this, &ClipboardPictureTaker::askPicture);
}

void ClipboardPictureTaker::cancel() {
    delete m_question;
}

void ClipboardPictureTaker::askPicture(const QByteArray &formats) {
    X11Clipboard *x11 = X11Clipboard::instance();
    const QString format =
        ClipboardPicture::bestReadableFormat(x11->formatNames(formats));
    if (format.isEmpty())
        return;
    m_question = x11->askData(format.toLatin1(), ClipboardPicture::largestBytes, this);
    connect(m_question, &X11ClipboardTransfer::finished, this,
            [this](const QByteArray &bytes) { pass(ClipboardPicture::read(bytes)); });
}

void ClipboardPictureTaker::pass(const QImage &picture) {
    if (!picture.isNull())
        emit taken(picture);
}
