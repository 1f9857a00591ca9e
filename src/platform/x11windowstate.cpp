#include "platform/x11windowstate.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name) {
    const auto cookie = xcb_intern_atom(connection, false, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

struct StateAtoms {
    xcb_atom_t state, skipTaskbar, skipPager;
};

const StateAtoms &stateAtoms(xcb_connection_t *connection) {
    static const StateAtoms atoms{internAtom(connection, "_NET_WM_STATE"),
                                  internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                  internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    return atoms;
}

QList<xcb_atom_t> currentStates(xcb_connection_t *connection, xcb_window_t window,
                                xcb_atom_t property) {
    QList<xcb_atom_t> states;
    const auto cookie =
        xcb_get_property(connection, false, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        states = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return states;
}

} // namespace

namespace X11WindowState {

void keepOffTaskbar(QWidget *window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const StateAtoms &atoms = stateAtoms(connection);
    QList<xcb_atom_t> states = currentStates(connection, id, atoms.state);
    for (xcb_atom_t wanted : {atoms.skipTaskbar, atoms.skipPager})
        if (!states.contains(wanted))
            states.append(wanted);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
    xcb_flush(connection);
}

} // namespace X11WindowState
