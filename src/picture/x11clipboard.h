#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <cstdint>

class QSocketNotifier;
class X11ClipboardTransfer;
struct xcb_connection_t;

// The clipboard of the X server, read without ever waiting for the program
// that owns it. On X11 every question to the clipboard goes to its owner,
// which may be busy, hung or hostile; Qt's clipboard waits for the answer on
// the GUI thread for seconds, taking no input meanwhile. This one asks over a
// connection of its own and takes the answer when it comes, between the
// window's events, or gives up after a time limit.
class X11Clipboard : public QObject {
    Q_OBJECT
public:
    // The program's X11 clipboard, or nullptr where it does not run on X11
    // (or cannot open a second connection to the X server).
    static X11Clipboard *instance();
    ~X11Clipboard() override;

    // Asks the owner which formats it offers the clipboard in; the answer is
    // for formatNames().
    X11ClipboardTransfer *askFormats(QObject *parent);
    // Asks the owner for the clipboard in one format, at most largestBytes.
    X11ClipboardTransfer *askData(const QByteArray &format, qsizetype largestBytes,
                                  QObject *parent);
    // The names of the formats that the answer to askFormats() lists, such
    // as "image/png" or "UTF8_STRING". The names come from the X server, not
    // from the owner.
    QStringList formatNames(const QByteArray &formats);

signals:
    // Another program took the clipboard, or its owner let it go.
    void changed();

private:
    friend class X11ClipboardTransfer;

    X11Clipboard(xcb_connection_t *connection, uint32_t root);
    uint32_t atom(const QByteArray &name);
    X11ClipboardTransfer *ask(const QByteArray &target, qsizetype largestBytes, QObject *parent);
    uint32_t requestor();
    void readEvents();
    void readEventsSoon();

    xcb_connection_t *m_connection;
    uint32_t m_root;
    uint8_t m_ownerChangeEvent = 0;
    QSocketNotifier *m_notifier;
    bool m_readPending = false;
    QHash<QByteArray, uint32_t> m_atoms;
    QHash<uint32_t, QByteArray> m_atomNames;
    QHash<uint32_t, X11ClipboardTransfer *> m_transfers; // by requestor window
    QList<uint32_t> m_answeredRequestors;
};

// One question to the clipboard's owner, answered once by finished and then
// deleted. Deleting it before then gives the question up.
class X11ClipboardTransfer : public QObject {
    Q_OBJECT
public:
    ~X11ClipboardTransfer() override;

signals:
    // The owner's answer; empty where the owner refused, sent more than was
    // asked for, or did not answer in time.
    void finished(const QByteArray &data);

private:
    friend class X11Clipboard;

    X11ClipboardTransfer(X11Clipboard *clipboard, uint32_t target, qsizetype largestBytes,
                         QObject *parent);
    void selectionAnswered(uint32_t property);
    void pieceArrived();
    void answered(QByteArray data);
    void giveUp();
    void finish(QByteArray data);
    void release();
    void waitForOwner();

    QPointer<X11Clipboard> m_clipboard;
    uint32_t m_window;
    uint32_t m_property;
    qsizetype m_largestBytes;
    bool m_inPieces = false;
    bool m_answered = false;
    QByteArray m_data;
    QTimer m_ownerLimit;
    QElapsedTimer m_age;
};
