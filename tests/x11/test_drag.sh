#!/usr/bin/env bash
# The window is dragged by its background with the left button, stays put on
# a quick click that leaves the memo taking the typing, keeps its place when
# hidden and shown, and goes back to the corner on a double click.
source "$(dirname "$0")/lib.sh"
install_app
start_app

at_place() { [ "$(window_position "$window")" = "$1" ]; }
pointer_is() { [ "$(pointer_shape)" = "$1" ]; }

# Press on the strip above Menu at screen (27, 12) and let go 200 to the right
# and 150 down, by a few steps.
xdotool mousemove 27 12 mousedown 1
for step in "60 40" "127 92" "227 162"; do
    xdotool mousemove $step
    sleep 0.05
done
wait_until 2 at_place "200 150" || fail "dragged to $(window_position "$window"), expected 200 150"
expect_eq "$(pointer_shape)" size_all "pointer during the move"
xdotool mouseup 1
wait_until 1 pointer_is left_ptr || fail "pointer after the move: $(pointer_shape)"

# After the release the window no longer follows the pointer.
xdotool mousemove 500 500
holds_for $reaction_ms "the window stays at 200 150 once the drag ended" at_place "200 150"

press strip # a quick click
xdotool mousemove 600 450
holds_for $reaction_ms "the window stays at 200 150 after a quick click" at_place "200 150"
xdotool type --delay 20 'xy'
press Save
wait_memo_file xy "typing after a quick click"

press strip 3 # hide
wait_hidden "a right click on the strip"
return_by_corner "a right click"
expect_eq "$(window_position "$window")" "200 150" "place after hiding and showing"

pos=($(window_position "$window"))
strip=(${control_place[strip]})
xdotool mousemove $((pos[0] + 3 + strip[0])) $((pos[1] + 3 + strip[1])) click --repeat 2 --delay 80 1
wait_until 2 at_place "0 0" || fail "a double click left the window at $(window_position "$window")"
holds_for $reaction_ms "the window stays in the corner after the double click" at_place "0 0"
