#include "platform/makeclipboardtransport.h"

#include "platform/clipboardtransport_x11.h"
#include "platform/qtclipboardtransport.h"

std::unique_ptr<ClipboardTransport> makeClipboardTransport() {
    if (std::unique_ptr<ClipboardTransport> x11 = X11ClipboardTransport::open())
        return x11;
    return std::make_unique<QtClipboardTransport>();
}
