#include "platform/windowstate.h"

#include "platform/cornerwindow.h"
#include "platform/swayipc.h"
#include "platform/xcbhelpers.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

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
void addStates(xcb_connection_t *connection, xcb_window_t id,
               std::initializer_list<QByteArray> names) {
    const xcb_atom_t property = atom(connection, "_NET_WM_STATE");
    QList<xcb_atom_t> states;
    const auto reply = Xcb::readProperty(connection, id, property, 4096);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM)
        states = Xcb::atoms(Xcb::propertyValue(reply.get()));
    for (const QByteArray &name : names) {
        const xcb_atom_t wanted = atom(connection, name);
        if (wanted != XCB_ATOM_NONE && !states.contains(wanted))
            states.append(wanted);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
}

// _NET_WM_DESKTOP's value for a window on every workspace.
constexpr uint32_t allWorkspaces = 0xFFFFFFFF;

// A window's or the root window's CARDINAL property; nothing where it is not
// set, as on a window manager without workspaces.
std::optional<uint32_t> cardinal(xcb_connection_t *connection, xcb_window_t window,
                                 const QByteArray &property) {
    const auto reply = Xcb::readProperty(connection, window, atom(connection, property), 4);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL ||
        xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window) {
    const auto reply = Xcb::owned(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The window manager owns a mapped window's _NET_WM_DESKTOP and
// _NET_WM_STATE; it changes them on a client message to the root window.
void askWindowManager(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                      const QByteArray &type, std::array<uint32_t, 5> data) {
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(connection, type);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

// Under XWayland on sway, which takes a window's place and states only
// from its own commands.
bool underSway() {
    return SwayIpc::available() && CornerWindow::neededHere();
}

// Under XWayland on weston, whose window manager keeps a mapped window
// where it put it, whatever the program asks, but runs its own move on
// request (_NET_WM_MOVERESIZE) while a button is held on the window. It is
// known by the name of the window it names as the window manager's.
bool underWeston() {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection || !CornerWindow::neededHere())
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto check =
        Xcb::readProperty(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), 4);
    if (!check || check->type != XCB_ATOM_WINDOW || check->format != 32 ||
        xcb_get_property_value_length(check.get()) != 4)
        return false;
    const auto manager = *static_cast<const xcb_window_t *>(xcb_get_property_value(check.get()));
    const auto name = Xcb::readProperty(connection, manager, atom(connection, "_NET_WM_NAME"), 64);
    return name && Xcb::propertyValue(name.get()) == QByteArrayView("Weston WM");
}

QByteArray swayMove(QWidget *window, QPoint topLeft) {
    return QByteArray("[id=") + QByteArray::number(window->winId()) + "] move absolute position " +
           QByteArray::number(topLeft.x()) + ' ' + QByteArray::number(topLeft.y());
}

// sway knows the window only once it has mapped it, a moment after the
// program asked: it is asked until it has, for up to two seconds.
void askSwayOnceMapped(QWidget *window) {
    const QString name = QStringLiteral("swayPlacement");
    auto *asking = window->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
    if (!asking) {
        asking = new QTimer(window);
        asking->setObjectName(name);
        asking->setInterval(std::chrono::milliseconds(20));
    }
    asking->disconnect();
    const QByteArray commands = QByteArray("[id=") + QByteArray::number(window->winId()) +
                                "] floating enable, sticky enable; " +
                                swayMove(window, window->pos());
    QObject::connect(asking, &QTimer::timeout, window,
                     [window, asking, commands, tries = 0]() mutable {
                         if (!window->isVisible() || SwayIpc::run(commands) || ++tries == 100)
                             asking->stop();
                     });
    asking->start();
}

} // namespace

namespace WindowState {

void prepareForMap(QWidget *window) {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    addStates(connection, id,
              {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY"});
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allWorkspaces);
    xcb_flush(connection);
    if (underSway())
        askSwayOnceMapped(window);
}

void moveTo(QWidget *window, QPoint topLeft) {
    if (window->isVisible() && underSway() && SwayIpc::run(swayMove(window, topLeft)))
        return;
    window->move(topLeft);
}

bool movesWithThePointer(QWidget *) {
    return !underSway();
}

bool startWindowManagerMove(QWidget *window) {
    QWindow *handle = window->windowHandle();
    return handle && underWeston() && handle->startSystemMove();
}

bool onCurrentWorkspace(QWidget *window) {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection)
        return true;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto current = cardinal(connection, rootOf(connection, id), "_NET_CURRENT_DESKTOP");
    const auto workspace = cardinal(connection, id, "_NET_WM_DESKTOP");
    return !current || !workspace || *workspace == allWorkspaces || *workspace == *current;
}

void bringToCurrentWorkspace(QWidget *window) {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    constexpr uint32_t fromApplication = 1, add = 1;
    // The current workspace first, for a window manager that cannot put a
    // window on all of them; the window manager takes the requests in turn.
    if (const auto current = cardinal(connection, root, "_NET_CURRENT_DESKTOP"))
        askWindowManager(connection, root, id, "_NET_WM_DESKTOP",
                         {*current, fromApplication, 0, 0, 0});
    askWindowManager(connection, root, id, "_NET_WM_DESKTOP",
                     {allWorkspaces, fromApplication, 0, 0, 0});
    askWindowManager(connection, root, id, "_NET_WM_STATE",
                     {add, atom(connection, "_NET_WM_STATE_STICKY"), 0, fromApplication, 0});
    xcb_flush(connection);
}

} // namespace WindowState
