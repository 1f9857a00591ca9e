#pragma once

class QPoint;
class QWidget;

// What the window needs of the window system beyond Qt's own flags: off the
// task bar and on every workspace. On X11 the window manager is asked for
// the states that Qt cannot ask for; on Windows the window is made a tool
// window, which has no task bar button.
namespace WindowState {

// Keeps the window off the task bar and the pager, and puts it on every
// workspace (a window manager without workspaces ignores that). Window
// managers drop _NET_WM_STATE and _NET_WM_DESKTOP when a window is
// withdrawn, so this runs before every map; Qt merges its own states into
// what it finds there. Under sway, which centres a window at every map and
// forgets its states, sway is asked once the window has mapped to put it
// where it was before the map and to keep it on every workspace.
void prepareForMap(QWidget *window);

// Moves the window's outer top-left corner to topLeft. sway centres a
// window that asks to move, so there its own command moves the window.
void moveTo(QWidget *window, QPoint topLeft);

// Whether a drag may move the window at every step of the pointer. Not
// under sway, which shows a window where it was moved a while after the
// move, while XWayland already counts the pointer's place from the new
// place: a window moved at every step runs away from the pointer. There the
// window moves once, to where the button is released.
bool movesWithThePointer(QWidget *window);

// Hands a drag that the left button has just begun on the window to the
// window manager, where only the window manager moves the window: under
// weston, which takes no move from a program but runs its own while the
// button is held. False elsewhere, where the window follows the pointer
// itself.
bool startWindowManagerMove(QWidget *window);

// For a mapped window, which the window manager moves on request.

// Whether the window is on the workspace the user is on: true where there
// are no workspaces and on any platform but X11.
bool onCurrentWorkspace(QWidget *window);
// Asks the window manager to put the window on the workspace the user is
// on, and on every workspace where it can.
void bringToCurrentWorkspace(QWidget *window);

} // namespace WindowState
