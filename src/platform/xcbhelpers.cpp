#include "platform/xcbhelpers.h"

#include <QGuiApplication>
#include <cstring>
// Last: Xlib defines macros such as None and Status.
#include <X11/Xlib.h>

namespace Xcb {

namespace {

QNativeInterface::QX11Application *qtX11() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

} // namespace

xcb_connection_t *qtConnection() {
    QNativeInterface::QX11Application *x11 = qtX11();
    return x11 ? x11->connection() : nullptr;
}

QByteArray qtDisplayName() {
    QNativeInterface::QX11Application *x11 = qtX11();
    Display *display = x11 ? x11->display() : nullptr;
    // Xlib keeps the name that the display was opened with, completed
    // ("host:display.screen"); reading it needs Xlib's header only.
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Owned<xcb_get_property_reply_t> readProperty(xcb_connection_t *connection, xcb_window_t window,
                                             xcb_atom_t property, qsizetype bytes, bool remove) {
    const auto units = uint32_t(qMin<qsizetype>((bytes + 3) / 4, UINT32_MAX));
    return owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, remove, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, units),
        nullptr));
}

QByteArray propertyValue(const xcb_get_property_reply_t *reply) {
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                      xcb_get_property_value_length(reply));
}

QList<xcb_atom_t> atoms(const QByteArray &value) {
    QList<xcb_atom_t> list(value.size() / 4);
    // An empty list has no storage, and memcpy wants some even for 0 bytes.
    if (!list.isEmpty())
        std::memcpy(list.data(), value.constData(), list.size() * 4);
    return list;
}

} // namespace Xcb
