#!/usr/bin/env bash
# A right or middle press on the background hides the window, and so does
# Away; the pointer resting in the screen's top-left corner brings it back,
# in its place, above the others and still without a task bar button. Presses
# on the buttons hide nothing.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400

window_hidden() { ! window_mapped; }

expect_hidden() { # expect_hidden WHAT
    wait_until 2 window_hidden || fail "$1 did not hide the window"
}

# The corner watch ticks every second: the window is back within a tick and
# the time it takes to map it.
return_by_corner() { # return_by_corner WHAT
    xdotool mousemove 5 5
    wait_until 1.5 window_mapped || fail "the corner did not bring the window back after $1"
    local state
    state=$(net_wm_state "$window")
    [[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not above the others after $1: $state"
    [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "has a task bar button after $1: $state"
    expect_eq "$(window_position "$window")" "0 0" "window place after $1"
    xdotool mousemove 600 400
}

click_client 24 9 3 # right click on the strip above Menu
expect_hidden "a right click on the strip"
# One pixel right of the corner: the watch leaves the window hidden.
xdotool mousemove 10 0
sleep 2.2
window_hidden || fail "the pointer at (10, 0) brought the window back"
return_by_corner "a right click"

click_client 24 100 # Away
expect_hidden "Away"
return_by_corner "Away"

xdotool keydown shift
click_client 24 9 2 # middle click with shift held
xdotool keyup shift
expect_hidden "a middle click with shift"
return_by_corner "a middle click"

click_client 24 30 3 # right click on Menu
click_client 24 100 2 # middle click on Away
sleep 0.5
window_mapped || fail "a press on a button hid the window"
app_running || fail "the memo pad ended"
