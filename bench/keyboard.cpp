#include "keyboard.h"

#include <cstdlib>
#include <xcb/xtest.h>

namespace Keyboard {

xcb_keycode_t keycodeOf(xcb_connection_t *c, xcb_keysym_t keysym) {
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *r = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (r && r->keysyms_per_keycode > 0) {
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
        for (int i = 0; i < count && !found; ++i)
            if (syms[i * r->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i);
    }
    free(r);
    return found;
}

void press(xcb_connection_t *c, xcb_window_t root, xcb_keycode_t key) {
    xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root, 0, 0, 0);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace Keyboard
