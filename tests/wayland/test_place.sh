#!/usr/bin/env bash
# Through XWayland the window starts in the screen's corner and shows there
# again after Away, on the workspace the user is on; it is dragged by its
# background and keeps the place it was dragged to. weston chooses where
# the window shows, at the start and at every show after: there the drag
# alone is the program's.
source "$(dirname "$0")/compositor.sh"
install_app
start_compositor
start_app
at_place() { [ "$(client_on_screen)" = "$1" ]; }
keeps_place=true
[ "$VLPAD_COMPOSITOR" != weston ] || keeps_place=false
if $keeps_place; then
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
fi
# Under sway the window goes where the button is released, but a click
# that follows the drag can reach XWayland at the pointer's old place; the
# nested sway gives no pointer to a window shown on a workspace switched
# to. Both are left to a person's hand there.
[ "$VLPAD_COMPOSITOR" != sway ] || exit 0

# Presses on the strip above Menu and lets go 300 to the right and 200 down.
wait_drawn
before=($(client_on_screen))
from=($(control_on_screen strip))
person mousemove "${from[@]}"
wait_until 5 pointer_over_window || fail "the pointer did not reach the strip"
person mousedown 1
for step in 100,70 200,140 300,200; do
    person mousemove $((from[0] + ${step%,*})) $((from[1] + ${step#*,}))
    sleep 0.05
done
person mouseup 1
dropped="$((before[0] + 300)) $((before[1] + 200))"
wait_until 5 at_place "$dropped" || fail "dragged to $(client_on_screen), expected $dropped"
if $keeps_place; then
    person mousemove 600 500
    press Away
    wait_hidden Away
    person mousemove 3 3
    wait_until 5 window_mapped || fail "the corner did not bring the dragged window back"
    person mousemove 600 500
    wait_until 5 at_place "$dropped" || fail "back with the client area at $(client_on_screen)"
fi
app_running || fail "the memo pad ended"
