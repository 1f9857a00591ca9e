#pragma once

#include "platform/clipboardtransport.h"

#include <functional>
#include <memory>

// A clipboard transport that is made the first time it is asked. Opening the
// X server's second connection, or starting the Windows clipboard's thread,
// waits on the system for about half a millisecond, and nothing asks the
// clipboard before the window has painted its first frame.
class DeferredClipboardTransport : public ClipboardTransport {
    Q_OBJECT
public:
    using Make = std::function<std::unique_ptr<ClipboardTransport>()>;
    explicit DeferredClipboardTransport(Make make, QObject *parent = nullptr);
    ~DeferredClipboardTransport() override;

    ClipboardFormatsQuestion *askFormats(QObject *parent) override;
    ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                   QObject *parent) override;

private:
    ClipboardTransport &transport();

    Make m_make;
    std::unique_ptr<ClipboardTransport> m_transport;
};
