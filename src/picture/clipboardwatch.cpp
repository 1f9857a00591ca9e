#include "picture/clipboardwatch.h"

#include "picture/clipboardpicture.h"
#include "picture/x11clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

ClipboardWatch::ClipboardWatch(QObject *parent)
    : QObject(parent) {
    if (X11Clipboard *x11 = X11Clipboard::instance()) {
        connect(x11, &X11Clipboard::changed, this, &ClipboardWatch::askOwner);
        askOwner();
        return;
    }
    // Elsewhere the clipboard answers at once.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardWatch::update);
    update();
}

void ClipboardWatch::update() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    m_holdsPicture = data && !ClipboardPicture::bestReadableFormat(data->formats()).isEmpty();
}

void ClipboardWatch::askOwner() {
    // Until the new owner answers, Clip has nothing it could take.
    m_holdsPicture = false;
    delete m_question;
    m_question = X11Clipboard::instance()->askFormats(this);
    connect(m_question, &X11ClipboardTransfer::finished, this, &ClipboardWatch::ownerAnswered);
}

void ClipboardWatch::ownerAnswered(const QByteArray &formats) {
    const QStringList names = X11Clipboard::instance()->formatNames(formats);
    m_holdsPicture = !ClipboardPicture::bestReadableFormat(names).isEmpty();
}
