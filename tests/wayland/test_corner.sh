#!/usr/bin/env bash
# Through XWayland the pointer entering the screen's corner brings the hidden
# window back, though XWayland's own pointer point is stale while the
# pointer is over no X11 window. A window hidden by a right click in the
# corner stays hidden once the pointer has gone. The window that watches the
# corner is there only while the memo window is hidden, and shows nothing.
source "$(dirname "$0")/compositor.sh"
install_app
start_compositor
start_app
corner_window_mapped && fail "the corner is watched while the window is shown"
wait_drawn
place=$(client_on_screen)

press Away
wait_hidden Away
wait_until 5 corner_window_mapped || fail "the corner is not watched while the window is hidden"
# What the corner shows now, to compare with the screen once the memo pad
# has ended, when nothing of it is left there.
corner_watched=$(screen_pixels 0 0 10 10)

# From over no X11 window, where XWayland keeps the point of the Away button.
person mousemove 600 400
holds_for $((corner_tick_ms + reaction_ms)) "hidden with the pointer away from the corner" window_hidden
person mousemove 3 3
wait_until 5 window_mapped || fail "the pointer entering the corner did not bring the window back"
wait_until 5 window_active || fail "the window came back without the keyboard"
# weston places every window it maps anew, wherever it was asked for.
if [ "$VLPAD_COMPOSITOR" != weston ]; then
    wait_drawn
    expect_eq "$(client_on_screen)" "$place" "place after the corner"
fi
wait_until 5 corner_window_unmapped ||
    fail "the corner is still watched with the window shown"

# A right click on the strip above Menu, in the corner where the window sits
# there, then the pointer goes at once: the window stays hidden, whatever
# point XWayland kept, until the pointer enters the corner again.
if [ "$place" = "3 3" ]; then
    at=(5 5)
else
    at=($(control_on_screen strip))
fi
person mousemove "${at[@]}" click 3 mousemove 600 400
wait_hidden "a right click on the strip"
holds_for $((3 * corner_tick_ms)) "hidden by a right click at (${at[*]}), the pointer gone" window_hidden
person mousemove 3 3
wait_until 5 window_mapped || fail "the corner did not bring back the window hidden by a right click"
app_running || fail "the memo pad ended"

person mousemove 600 400
kill "$app_pid"
wait_app_exit
wait_until 5 corner_window_unmapped || fail "the window that watches the corner outlived the memo pad"
[ "$(screen_pixels 0 0 10 10)" = "$corner_watched" ] || fail "the corner shows the window that watches it"
