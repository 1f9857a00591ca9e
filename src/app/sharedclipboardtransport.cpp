#include "app/sharedclipboardtransport.h"

#include "platform/makeclipboardtransport.h"

#include <QCoreApplication>
#include <QPointer>

ClipboardTransport &sharedClipboardTransport() {
    static QPointer<ClipboardTransport> transport;
    if (!transport) {
        transport = makeClipboardTransport().release();
        transport->setParent(QCoreApplication::instance());
    }
    return *transport;
}
