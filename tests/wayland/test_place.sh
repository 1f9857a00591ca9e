#!/usr/bin/env bash
# Through XWayland the window starts in the screen's corner and shows there
# again after Away, on the workspace the user is on; on KWin it is dragged
# by its background and keeps the place it was dragged to.
source "$(dirname "$0")/compositor.sh"
install_app
start_compositor
start_app
at_place() { [ "$(client_on_screen)" = "$1" ]; }
wait_until 5 at_place "3 3" || fail "the window started with its client area at $(client_on_screen)"

press Away
wait_hidden Away
# Another workspace, where the compositor lets a program switch them: the
# window is to come back there.
if [ "$VLPAD_COMPOSITOR" = sway ]; then
    "${user_run[@]}" SWAYSOCK="$SWAYSOCK" swaymsg -q workspace 2
fi
person mousemove 3 3
wait_until 5 window_mapped || fail "the corner did not bring the window back"
person mousemove 600 500
wait_until 5 at_place "3 3" || fail "back with the client area at $(client_on_screen)"
# Under sway the window goes where the button is released, but a click
# that follows the drag can reach XWayland at the pointer's old place; the
# nested sway gives no pointer to a window shown on a workspace switched
# to. Both are left to a person's hand there.
[ "$VLPAD_COMPOSITOR" != sway ] || exit 0

# Presses on the strip above Menu and lets go 300 to the right and 200 down.
from=($(control_on_screen strip))
person mousemove "${from[@]}"
wait_until 5 pointer_over_window || fail "the pointer did not reach the strip"
person mousedown 1
for step in 100,70 200,140 300,200; do
    person mousemove $((from[0] + ${step%,*})) $((from[1] + ${step#*,}))
    sleep 0.05
done
person mouseup 1
wait_until 5 at_place "303 203" || fail "dragged to $(client_on_screen), expected 303 203"
person mousemove 600 500
press Away
wait_hidden Away
person mousemove 3 3
wait_until 5 window_mapped || fail "the corner did not bring the dragged window back"
person mousemove 600 500
wait_until 5 at_place "303 203" || fail "back with the client area at $(client_on_screen)"
app_running || fail "the memo pad ended"
