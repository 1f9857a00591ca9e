#pragma once

#include <xcb/xcb.h>

// Typing as a person would, through the XTEST extension, into the window
// that has the keyboard focus.
namespace Keyboard {

// The key that gives keysym without a modifier (a Latin letter's keysym is
// its ASCII code), or 0 when the keyboard has none.
xcb_keycode_t keycodeOf(xcb_connection_t *c, xcb_keysym_t keysym);

// Sends the key's press and release and returns once the server has taken
// both.
void press(xcb_connection_t *c, xcb_window_t root, xcb_keycode_t key);

} // namespace Keyboard
