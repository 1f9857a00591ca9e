#pragma once

#include "platform/clipboardtransport.h"

// Qt's clipboard, for where the program does not run on X11. Its owner
// answers at once; the answer is sent at the next turn of the event loop,
// once the asker has connected to it.
class QtClipboardTransport : public ClipboardTransport {
    Q_OBJECT
public:
    explicit QtClipboardTransport(QObject *parent = nullptr);

    ClipboardFormatsQuestion *askFormats(QObject *parent) override;
    ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                   QObject *parent) override;
};
