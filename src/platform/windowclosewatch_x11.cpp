#include "platform/windowclosewatch.h"

#include "platform/xcbhelpers.h"

#include <QCoreApplication>
#include <QWidget>

WindowCloseWatch::WindowCloseWatch(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window) {
    if (Xcb::qtConnection())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowCloseWatch::~WindowCloseWatch() {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool WindowCloseWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || !m_window)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    if (request->format != 32 || request->window != m_window->internalWinId())
        return false;
    // Asked for at the first message only: most runs never get one.
    xcb_connection_t *connection = Xcb::qtConnection();
    static const xcb_atom_t protocols = Xcb::internAtom(connection, "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = Xcb::internAtom(connection, "WM_DELETE_WINDOW");
    if (request->type == protocols && request->data.data32[0] == deleteWindow)
        emit closeRequested();
    // Qt goes on with the request as it would: it closes a window that no
    // box blocks.
    return false;
}
