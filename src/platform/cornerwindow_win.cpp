#include "platform/cornerwindow.h"

// On Windows the pointer's place is the system's, wherever the pointer is
// (GetCursorPos, which QCursor::pos asks), so the corner is the pointer
// check's and no window is needed there.

CornerWindow::~CornerWindow() = default;

bool CornerWindow::neededHere() {
    return false;
}

void CornerWindow::show(const QRect &) {}

void CornerWindow::hide() {}

bool CornerWindow::hasPointer() const {
    return false;
}
