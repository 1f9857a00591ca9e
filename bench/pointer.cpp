#include "pointer.h"

#include <cstdlib>
#include <xcb/xtest.h>

namespace {

void sync(xcb_connection_t *c) {
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

namespace Pointer {

Point windowOrigin(xcb_connection_t *c, xcb_window_t window) {
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    xcb_translate_coordinates_reply_t *r = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    Point origin{0, 0};
    if (r)
        origin = {r->dst_x, r->dst_y};
    free(r);
    return origin;
}

bool isViewable(xcb_connection_t *c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t *r =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    free(r);
    return viewable;
}

void moveTo(xcb_connection_t *c, xcb_window_t root, Point screen) {
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, screen.x, screen.y, 0);
    sync(c);
}

void click(xcb_connection_t *c, xcb_window_t root, Point screen) {
    moveTo(c, root, screen);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    sync(c);
}

} // namespace Pointer
