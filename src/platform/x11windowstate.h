#pragma once

class QWidget;

// The window states that Qt cannot ask for on X11. Window managers drop
// _NET_WM_STATE when a window is withdrawn, so each of these runs before
// every map; Qt merges its own states into what it finds there. Each does
// nothing on any other platform.
namespace X11WindowState {

// Keeps the window off the task bar and the pager.
void keepOffTaskbar(QWidget *window);

} // namespace X11WindowState
