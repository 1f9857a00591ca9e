#include "platform/windowstate.h"

// On Windows a tool window has no task bar button, and the topmost band is
// Qt's WindowStaysOnTopHint (SetWindowPos with HWND_TOPMOST): Qt's flags do
// it all. Windows' virtual desktops are left to the user: the window stays
// on the one it was started on, like any other program's.
namespace WindowState {

Qt::WindowType windowType() {
    return Qt::Tool;
}

void prepareForMap(QWidget *) {}

bool onCurrentWorkspace(QWidget *) {
    return true;
}

void bringToCurrentWorkspace(QWidget *) {}

} // namespace WindowState
