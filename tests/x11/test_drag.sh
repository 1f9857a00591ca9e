#!/usr/bin/env bash
# The window is dragged by its background with the left button, stays put on
# a quick click that leaves the memo taking the typing, keeps its place when
# hidden and shown, and goes back to the corner on a double click.
source "$(dirname "$0")/lib.sh"
install_app
start_app

at_place() { [ "$(window_position "$window")" = "$1" ]; }
window_hidden() { ! window_mapped; }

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
wait_until 1 bash -c '[ "$("$VLPAD_BUILD_DIR/tests/x11/pointershape")" = left_ptr ]' ||
    fail "pointer after the move: $(pointer_shape)"

# After the release the window no longer follows the pointer.
xdotool mousemove 500 500
sleep 0.3
expect_eq "$(window_position "$window")" "200 150" "place after the drag ended"

click_client 24 9 # a quick click on the strip
xdotool mousemove 600 450
sleep 0.3
expect_eq "$(window_position "$window")" "200 150" "place after a quick click"
xdotool type --delay 20 'xy'
click_client 24 53 # Save
wait_until 5 bash -c "[ \"\$(cat '$memo_file' 2>/dev/null)\" = xy ]" ||
    fail "typing after a quick click did not reach the memo: $(file_bytes "$memo_file")"

click_client 24 9 3 # hide
wait_until 2 window_hidden || fail "a right click on the strip did not hide the window"
xdotool mousemove 5 5
wait_until 1.5 window_mapped || fail "the corner did not bring the window back"
expect_eq "$(window_position "$window")" "200 150" "place after hiding and showing"
xdotool mousemove 600 450

pos=($(window_position "$window"))
xdotool mousemove $((pos[0] + 3 + 24)) $((pos[1] + 3 + 9)) click --repeat 2 --delay 80 1
wait_until 2 at_place "0 0" || fail "a double click left the window at $(window_position "$window")"
sleep 0.3
expect_eq "$(window_position "$window")" "0 0" "place after the double click ended"
