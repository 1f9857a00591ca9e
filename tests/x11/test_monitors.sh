#!/usr/bin/env bash
# On two monitors, the primary one right of the other: the window starts in
# the primary monitor's corner; the pointer along the other monitor's top
# edge brings nothing back, the primary's corner and the desktop's own (the
# other monitor's) do. A window dragged onto the other monitor goes to the
# primary's corner when that monitor is unplugged, shown or hidden.
source "$(dirname "$0")/lib.sh"
# One screen of the X server, split into two monitors as RandR shows them,
# which the program learns of through Qt as it would of monitors plugged in.
start_private_x_server 2560x800
xrandr --output screen --primary
monitor_count() { xrandr --listmonitors | awk 'NR == 1 {print $2}'; }
plug_in_left() {
    xrandr --setmonitor left 1280/338x800/211+0+0 none
    wait_until 5 bash -c '[ "$(xrandr --listmonitors | awk "NR == 1 {print \$2}")" = 2 ]' ||
        fail "the left monitor was not added: $(xrandr --listmonitors)"
}
xrandr --setmonitor right 1280/338x800/211+1280+0 screen
plug_in_left
install_app
start_app
at_place() { [ "$(window_position "$window")" = "$1" ]; }
wait_until 5 at_place "1280 0" || fail "the window started at $(window_position "$window")"
xdotool mousemove 1800 400

# Rests the pointer at X Y and waits for the hidden window to show.
expect_corner() { # expect_corner X Y WHAT
    xdotool mousemove "$1" "$2"
    wait_until 1.5 window_mapped || fail "the pointer at ($1, $2), $3, did not bring the window back"
    xdotool mousemove 1800 400
}
press Away
wait_hidden Away
for point in "600 3" "1275 5" "5 400"; do
    xdotool mousemove $point
    holds_for $((corner_tick_ms + reaction_ms / 2)) "hidden with the pointer at ($point)" window_hidden
done
expect_corner 5 5 "the desktop's corner on the left monitor"
press Away
wait_hidden Away
expect_corner 1283 3 "the primary monitor's corner"

# Drags the window by the strip above Menu to the left monitor, at 400 300.
drag_to_left_monitor() {
    local from
    from=($(control_on_screen strip))
    xdotool mousemove "${from[@]}" mousedown 1
    for step in "1000 100" "600 250" "$((from[0] - 880)) $((from[1] + 300))"; do
        xdotool mousemove $step
        sleep 0.05
    done
    xdotool mouseup 1
    wait_until 2 at_place "400 300" || fail "dragged to $(window_position "$window"), expected 400 300"
}
drag_to_left_monitor
xrandr --delmonitor left
wait_until 5 at_place "1280 0" ||
    fail "with the left monitor unplugged the window stays at $(window_position "$window")"
window_mapped || fail "the window hid as its monitor went"

plug_in_left
drag_to_left_monitor
press strip 3 # hides
wait_hidden "a right click on the strip"
xrandr --delmonitor left
holds_for $reaction_ms "the window stays hidden as its monitor goes" window_hidden
expect_corner 1283 3 "the left monitor unplugged"
expect_eq "$(window_position "$window")" "1280 0" "the place the corner shows the window at"
app_running || fail "the memo pad ended"
