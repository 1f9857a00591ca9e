#pragma once

#include <QByteArray>

// sway's own requests, over the socket that sway names in SWAYSOCK for the
// programs it starts (the protocol of sway-ipc(7)). sway takes no place and
// no "sticky" from an X11 window: it centres a window at every map and at
// every move it is asked for, and forgets its states when it hides. Only its
// own commands place it.
namespace SwayIpc {

// Whether sway runs the session: its socket is named.
bool available();

// Runs sway's commands, such as "[id=4194310] move absolute position 0 0";
// true when sway ran every one of them. Waits at most a moment for sway.
bool run(const QByteArray &commands);

} // namespace SwayIpc
