#include "platform/makeclipboardtransport.h"

#include "platform/windowsclipboardtransport.h"

std::unique_ptr<ClipboardTransport> makeClipboardTransport() {
    return std::make_unique<WindowsClipboardTransport>();
}
