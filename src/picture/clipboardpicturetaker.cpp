#include "picture/clipboardpicturetaker.h"

#include "picture/clipboardpicture.h"
#include "platform/clipboardtransport.h"

ClipboardPictureTaker::ClipboardPictureTaker(ClipboardTransport &clipboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard) {}

void ClipboardPictureTaker::take() {
    cancel();
    // The formats are asked afresh: the clipboard may have changed since
    // the corner watch last asked.
    ClipboardFormatsQuestion *formats = m_clipboard.askFormats(this);
    connect(formats, &ClipboardFormatsQuestion::finished, this, &ClipboardPictureTaker::askPicture);
    m_question = formats;
}

void ClipboardPictureTaker::cancel() {
    delete m_question;
}

void ClipboardPictureTaker::askPicture(const QStringList &formats) {
    const QString format = ClipboardPicture::bestReadableFormat(formats);
    if (format.isEmpty())
        return;
    ClipboardDataQuestion *data =
        m_clipboard.askData(format.toLatin1(), ClipboardPicture::largestBytes, this);
    connect(data, &ClipboardDataQuestion::finished, this,
            [this](const QByteArray &bytes) { pass(ClipboardPicture::read(bytes)); });
    m_question = data;
}

void ClipboardPictureTaker::pass(const QImage &picture) {
    if (!picture.isNull())
        emit taken(picture);
}
