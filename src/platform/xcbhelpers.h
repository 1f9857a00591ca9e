#pragma once

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// What the program's X11 code shares: where it runs, Qt's own connection
// and display, and the small steps of talking to the X server.
namespace Xcb {

struct FreeWithStdFree {
    void operator()(void *reply) const { std::free(reply); }
};
// A reply, event or error that xcb handed over to be freed.
template <typename Reply> using Owned = std::unique_ptr<Reply, FreeWithStdFree>;

template <typename Reply> Owned<Reply> owned(Reply *reply) {
    return Owned<Reply>(reply);
}

// Qt's connection to the X server; nullptr where the program does not run
// on X11.
xcb_connection_t *qtConnection();

// The name of the display that Qt opened, whether -display or $DISPLAY gave
// it; empty where the program does not run on X11 or Qt does not tell.
QByteArray qtDisplayName();

// The atom of that name, made where the server has none yet;
// XCB_ATOM_NONE where the server did not answer.
xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name);

// Up to bytes of the property's value, whatever its type; remove deletes
// the property when that was all of it. nullptr where the window is gone.
Owned<xcb_get_property_reply_t> readProperty(xcb_connection_t *connection, xcb_window_t window,
                                             xcb_atom_t property, qsizetype bytes,
                                             bool remove = false);

QByteArray propertyValue(const xcb_get_property_reply_t *reply);

// The atoms that a property's value of format 32 lists, such as a window's
// states or the formats a clipboard owner offers.
QList<xcb_atom_t> atoms(const QByteArray &value);

} // namespace Xcb
