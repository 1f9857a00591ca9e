#include "platform/makeclipboardtransport.h"

#include "platform/clipboardtransport_win.h"

std::unique_ptr<ClipboardTransport> makeClipboardTransport() {
    return std::make_unique<WindowsClipboardTransport>();
}
