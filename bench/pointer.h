#pragma once

#include <xcb/xcb.h>

// Acting on a window as a person would, through the XTEST extension, and
// asking the server about it.
namespace Pointer {

struct Point {
    int x;
    int y;
};

// Where the window's top-left pixel lies on the screen.
Point windowOrigin(xcb_connection_t *c, xcb_window_t window);
bool isViewable(xcb_connection_t *c, xcb_window_t window);

void moveTo(xcb_connection_t *c, xcb_window_t root, Point screen);
// Moves the pointer to the screen point, presses and releases the left
// button, and returns once the server has taken all three.
void click(xcb_connection_t *c, xcb_window_t root, Point screen);

} // namespace Pointer
