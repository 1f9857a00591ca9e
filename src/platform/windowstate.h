#pragma once

#include <Qt>

class QWidget;

// What the window needs of the window system beyond Qt's own flags: off the
// task bar and on every workspace. On X11 the window manager is asked for
// the states that Qt cannot ask for; on Windows Qt's tool window is off the
// task bar and there is nothing more to do.
namespace WindowState {

// The window type that the memo pad's window is made with: on Windows a tool
// window (WS_EX_TOOLWINDOW, no task bar button); on X11 a normal window,
// which prepareForMap() keeps off the task bar without the look of a tool.
Qt::WindowType windowType();

// Keeps the window off the task bar and the pager, and puts it on every
// workspace (a window manager without workspaces ignores that). Window
// managers drop _NET_WM_STATE and _NET_WM_DESKTOP when a window is
// withdrawn, so this runs before every map; Qt merges its own states into
// what it finds there.
void prepareForMap(QWidget *window);

// For a mapped window, which the window manager moves on request.

// Whether the window is on the workspace the user is on: true where there
// are no workspaces and on any platform but X11.
bool onCurrentWorkspace(QWidget *window);
// Asks the window manager to put the window on the workspace the user is
// on, and on every workspace where it can.
void bringToCurrentWorkspace(QWidget *window);

} // namespace WindowState
