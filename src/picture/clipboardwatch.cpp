#include "picture/clipboardwatch.h"

#include "picture/clipboardpicture.h"
#include "platform/clipboardtransport.h"

ClipboardWatch::ClipboardWatch(ClipboardTransport &clipboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard) {}

void ClipboardWatch::start() {
    if (m_started)
        return;
    m_started = true;
    connect(&m_clipboard, &ClipboardTransport::changed, this, &ClipboardWatch::askOwner);
    askOwner();
}

void ClipboardWatch::askOwner() {
    // Until the new owner answers, Clip has nothing it could take.
    m_holdsPicture = false;
    delete m_question;
    ClipboardFormatsQuestion *question = m_clipboard.askFormats(this);
    connect(question, &ClipboardFormatsQuestion::finished, this, &ClipboardWatch::ownerAnswered);
    m_question = question;
}

void ClipboardWatch::ownerAnswered(const QStringList &formats) {
    m_holdsPicture = !ClipboardPicture::bestReadableFormat(formats).isEmpty();
}
