#!/usr/bin/env bash
# Away hides the window; the pointer resting in the screen's top-left
# corner brings it back in its place, above the others, still without a task
# bar button; a pointer just outside the corner leaves it hidden.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400

press Away
wait_hidden Away
xdotool mousemove 10 0
sleep 2.2 # two ticks of the corner watch
window_hidden || fail "the pointer at (10, 0) brought the window back"
return_by_corner Away
state=$(net_wm_state "$window")
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not above the others after Away: $state"
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "has a task bar button after Away: $state"
expect_eq "$(window_position "$window")" "0 0" "window place after Away"

press strip 3 # a right click on the background
wait_hidden "a right click on the background"
return_by_corner "a right click"
app_running || fail "the memo pad ended"
