#!/usr/bin/env bash
# Through XWayland the corner brings the hidden window back though another
# program's X11 window lies over the corner, started and clicked while the
# memo window is hidden. The X server then keeps that window above the one
# that watches the corner and names it under the pointer there. On weston
# it is the frame round the window that lies over the corner, an invisible
# margin 32 pixels wide: weston puts the frame 32 pixels up and left of the
# place asked for.
source "$(dirname "$0")/compositor.sh"
install_app
start_compositor
start_app
# Under sway the window shows centred for a moment before it takes its place.
at_corner() { [ "$(client_on_screen)" = "3 3" ]; }
[ "$VLPAD_COMPOSITOR" = weston ] || wait_until 5 at_corner ||
    fail "the window started with its client area at $(client_on_screen)"

press Away
wait_hidden Away
wait_until 5 corner_window_mapped || fail "the corner is not watched while the window is hidden"

other_at=+0+0
[ "$VLPAD_COMPOSITOR" != weston ] || other_at=+32+32
xmessage -geometry "$other_at" -name other 'another program' 2>/dev/null &
other_pid=$!
extra_pids+=("$other_pid")
other_shown() {
    other=$(xdotool search --onlyvisible --classname '^other$' 2>/dev/null | first_line) && [ -n "$other" ]
}
wait_until 10 other_shown || fail "the other program's window did not show"
# sway tiles it below a title of its own; floating, it goes where it is sent.
if [ "$VLPAD_COMPOSITOR" = sway ]; then
    "${user_run[@]}" SWAYSOCK="$SWAYSOCK" swaymsg -q \
        '[instance="^other$"] floating enable, border none, move absolute position 0 0'
fi
# Its top-level window in the X server: the frame round it, where there is one.
root_id=$(xwininfo -root | awk '/Window id/ {print $4}')
other_top=$other
while parent=$(xwininfo -children -id "$other_top" | awk '/Parent window id/ {print $4}') &&
    [ "$parent" != "$root_id" ]; do
    other_top=$parent
done
covers_corner() {
    local box
    box=($(xwininfo -id "$other_top" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width/ {w = $2} /Height/ {h = $2} END {print x, y, x + w, y + h}'))
    [ "${box[0]}" -le 0 ] && [ "${box[1]}" -le 0 ] && [ "${box[2]}" -ge 10 ] && [ "${box[3]}" -ge 10 ]
}
wait_until 5 covers_corner || fail "the other program's window is not over the corner: $(xwininfo -id "$other_top")"

# A click on its text, below any title the compositor draws.
other_text=($(xwininfo -id "$other" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x + 60, y + 12}'))
other_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ]; }
person mousemove "${other_text[@]}" click 1
wait_until 5 other_active || fail "the click at (${other_text[*]}) did not activate the other program"
person mousemove 600 400
holds_for $((corner_tick_ms + reaction_ms)) "hidden with the pointer away from the corner" window_hidden

person mousemove 3 3
wait_until 5 window_mapped || fail "the corner did not bring the window back over the other program's window"
wait_until 5 window_active || fail "the window came back without the keyboard"
stop_process "$other_pid"
app_running || fail "the memo pad ended"
