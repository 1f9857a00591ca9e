#include "platform/windowstate.h"

#include "platform/nativewindow_win.h"

#include <QPoint>
#include <QWidget>
#include <windows.h>

// The topmost band is Qt's WindowStaysOnTopHint (SetWindowPos with
// HWND_TOPMOST). Off the task bar is a tool window's extended style, set here
// rather than with Qt::Tool: Qt shows a Qt::Tool window without activating
// it, so the memo would not take the keyboard at start or back from the
// corner. Windows' virtual desktops are left to the user: the window stays on
// the one it was started on, like any other program's.
namespace WindowState {

void prepareForMap(QWidget *window) {
    // Qt sets the extended style anew only when the window's flags change,
    // which hides the window; this runs again before it is shown.
    const HWND handle = nativeWindow(window);
    if (!handle)
        return;
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    const LONG_PTR tool = (style | WS_EX_TOOLWINDOW) & ~LONG_PTR(WS_EX_APPWINDOW);
    if (tool != style)
        SetWindowLongPtrW(handle, GWL_EXSTYLE, tool);
}

void moveTo(QWidget *window, QPoint topLeft) {
    window->move(topLeft);
}

bool movesWithThePointer(QWidget *) {
    return true;
}

bool startWindowManagerMove(QWidget *) {
    return false;
}

bool onCurrentWorkspace(QWidget *) {
    return true;
}

void bringToCurrentWorkspace(QWidget *) {}

} // namespace WindowState
