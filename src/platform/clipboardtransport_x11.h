#pragma once

#include "platform/clipboardtransport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class QSocketNotifier;
class X11ClipboardTransfer;
class X11FormatsQuestion;
struct xcb_connection_t;

// The clipboard of the X server, read without ever waiting for the program
// that owns it. On X11 every question to the clipboard goes to its owner,
// which may be busy, hung or hostile; Qt's clipboard waits for the answer on
// the GUI thread for seconds, taking no input meanwhile. This one asks over a
// connection of its own and takes the answer when it comes, between the
// window's events, or gives up after a time limit.
class X11ClipboardTransport : public ClipboardTransport {
    Q_OBJECT
public:
    // The clipboard of the display that Qt opened; nullptr where the program
    // does not run on X11 or cannot open a second connection to the server.
    static std::unique_ptr<X11ClipboardTransport> open();
    ~X11ClipboardTransport() override;

    // The formats are named by the X server, not by the owner.
    ClipboardFormatsQuestion *askFormats(QObject *parent) override;
    ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                   QObject *parent) override;

private:
    friend class X11ClipboardTransfer;
    friend class X11FormatsQuestion;

    X11ClipboardTransport(xcb_connection_t *connection, uint32_t root, uint8_t ownerChangeEvent);
    uint32_t atom(const QByteArray &name);
    QStringList formatNames(const QByteArray &formats);
    uint32_t requestor();
    void readEvents();
    void readEventsSoon();

    xcb_connection_t *m_connection;
    uint32_t m_root;
    uint8_t m_ownerChangeEvent;
    QSocketNotifier *m_notifier;
    bool m_readPending = false;
    QHash<QByteArray, uint32_t> m_atoms;
    QHash<uint32_t, QByteArray> m_atomNames;
    QHash<uint32_t, X11ClipboardTransfer *> m_transfers; // by requestor window
    QList<uint32_t> m_answeredRequestors;
};
