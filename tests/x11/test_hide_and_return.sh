#!/usr/bin/env bash
# A right or middle press on the background hides the window, and so does
# Away; the pointer resting in the screen's top-left corner brings it back,
# in its place, above the others and still without a task bar button. Presses
# on the buttons hide nothing.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400

# The corner watch ticks every second: the window is back within a tick and
# the time it takes to map it.
expect_back_in_place() { # expect_back_in_place WHAT
    return_by_corner "$1"
    local state
    state=$(net_wm_state "$window")
    [[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not above the others after $1: $state"
    [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "has a task bar button after $1: $state"
    expect_eq "$(window_position "$window")" "0 0" "window place after $1"
}

press strip 3 # a right click
wait_hidden "a right click on the strip"
# One pixel right of the corner: the watch leaves the window hidden.
xdotool mousemove 10 0
holds_for $((2 * corner_tick_ms)) "the window stays hidden with the pointer at (10, 0)" window_hidden
expect_back_in_place "a right click"

press Away
wait_hidden Away
expect_back_in_place Away

xdotool keydown shift
press strip 2 # a middle click with shift held
xdotool keyup shift
wait_hidden "a middle click with shift"
expect_back_in_place "a middle click"

press Menu 3 # a right click
press Away 2 # a middle click
holds_for $reaction_ms "the window stays shown after a right click on Menu and a middle one on Away" window_mapped
app_running || fail "the memo pad ended"
