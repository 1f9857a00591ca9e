#pragma once

#include "platform/clipboardtransport.h"

#include <memory>

struct WindowsClipboardReading;
class WindowsClipboardListener;

// The Windows clipboard, read without ever waiting on the GUI thread for the
// program that owns it. An owner may offer a format without its data and
// make the data only when asked (delayed rendering, WM_RENDERFORMAT): a busy
// or hung owner then holds up whoever asks, with no time limit. The formats
// are listed without asking the owner; the data is read on a thread of its
// own, and the question gives up after a time limit.
class WindowsClipboardTransport : public ClipboardTransport {
    Q_OBJECT
public:
    explicit WindowsClipboardTransport(QObject *parent = nullptr);
    ~WindowsClipboardTransport() override;

    // Pictures as "image/bmp" (a device-independent bitmap, read as a BMP
    // file), "image/png", "image/jpeg" and "image/gif"; text as "text/plain";
    // the formats another Qt program names by MIME type under that type.
    ClipboardFormatsQuestion *askFormats(QObject *parent) override;
    ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                   QObject *parent) override;

private:
    std::unique_ptr<WindowsClipboardListener> m_listener;
    // The last reading; while it waits for a hung owner, no other starts.
    std::weak_ptr<WindowsClipboardReading> m_lastReading;
};
