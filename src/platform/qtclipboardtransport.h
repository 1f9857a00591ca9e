#pragma once

#include "platform/clipboardtransport.h"

// Qt's clipboard, where the program does not run on X11 or cannot open a
// connection of its own to the X server. Qt answers each question before it
// returns (on X11 that waits for the owner, with the window taking no input
// meanwhile); the answer is sent at the next turn of the event loop, once the
// asker has connected to it.
class QtClipboardTransport : public ClipboardTransport {
    Q_OBJECT
public:
    explicit QtClipboardTransport(QObject *parent = nullptr);

    ClipboardFormatsQuestion *askFormats(QObject *parent) override;
    ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                   QObject *parent) override;
};
