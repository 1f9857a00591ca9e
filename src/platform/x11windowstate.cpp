#include "platform/x11windowstate.h"

#include "platform/xcbhelpers.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <initializer_list>

namespace {

// Atoms are the server's for as long as it runs, so each is asked for once.
xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name) {
    static QHash<QByteArray, xcb_atom_t> known;
    auto found = known.constFind(name);
    if (found != known.cend())
        return *found;
    const xcb_atom_t value = Xcb::internAtom(connection, name);
    if (value != XCB_ATOM_NONE)
        known.insert(name, value);
    return value;
}

// Adds the named states to those the window has.
void addStates(QWidget *window, std::initializer_list<QByteArray> names) {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t property = atom(connection, "_NET_WM_STATE");
    QList<xcb_atom_t> states;
    const auto reply = Xcb::readProperty(connection, id, property, 4096);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM)
        states = Xcb::atoms(Xcb::propertyValue(reply.get()));
    for (const QByteArray &name : names) {
        const xcb_atom_t wanted = atom(connection, name);
        if (!states.contains(wanted))
            states.append(wanted);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
    xcb_flush(connection);
}

} // namespace

namespace X11WindowState {

void keepOffTaskbar(QWidget *window) {
    addStates(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

} // namespace X11WindowState
