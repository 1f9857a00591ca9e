// The floor of start-up and idle cost: one X11 window of the memo pad's size
// that fills itself white whenever it is exposed, through xcb and nothing else.

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

int main() {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    const xcb_window_t window = xcb_generate_id(c);
    // No background, as a toolkit's window has: the server paints nothing of
    // its own, so the first pixels are the program's.
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 279, 273, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
    const char title[] = "bare-x11-window";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::strlen(title), title);
    const char *pidName = "_NET_WM_PID";
    xcb_intern_atom_reply_t *pidAtom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(pidName), pidName), nullptr);
    const uint32_t pid = getpid();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, pidAtom->atom, XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
    free(pidAtom);

    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t white = screen->white_pixel;
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &white);
    xcb_map_window(c, window);
    xcb_flush(c);

    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_EXPOSE) {
            const auto *expose = reinterpret_cast<xcb_expose_event_t *>(event);
            const xcb_rectangle_t area{int16_t(expose->x), int16_t(expose->y), expose->width,
                                       expose->height};
            xcb_poly_fill_rectangle(c, window, gc, 1, &area);
            xcb_flush(c);
        }
        free(event);
    }
    xcb_disconnect(c);
    return 0;
}
