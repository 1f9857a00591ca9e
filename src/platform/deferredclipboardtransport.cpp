#include "platform/deferredclipboardtransport.h"

DeferredClipboardTransport::DeferredClipboardTransport(Make make, QObject *parent)
    : ClipboardTransport(parent)
    , m_make(std::move(make)) {}

DeferredClipboardTransport::~DeferredClipboardTransport() = default;

ClipboardFormatsQuestion *DeferredClipboardTransport::askFormats(QObject *parent) {
    return transport().askFormats(parent);
}

ClipboardDataQuestion *DeferredClipboardTransport::askData(const QByteArray &format,
                                                           qsizetype largestBytes,
                                                           QObject *parent) {
    return transport().askData(format, largestBytes, parent);
}

ClipboardTransport &DeferredClipboardTransport::transport() {
    if (!m_transport) {
        m_transport = m_make();
        connect(m_transport.get(), &ClipboardTransport::changed, this,
                &ClipboardTransport::changed);
    }
    return *m_transport;
}
