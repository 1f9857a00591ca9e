#include "platform/x11cornerwindow.h"

// On Windows the pointer's place is the system's, wherever the pointer is
// (GetCursorPos, which QCursor::pos asks), so the corner is the pointer
// check's and no window is needed there.

X11CornerWindow::~X11CornerWindow() = default;

bool X11CornerWindow::neededHere() {
    return false;
}

void X11CornerWindow::show(const QRect &) {}

void X11CornerWindow::hide() {}

bool X11CornerWindow::hasPointer() const {
    return false;
}
