#!/usr/bin/env bash
# The menu's "put away" entry hides the window and explains how to bring it
# back; while the explanation is open the pointer in the corner shows
# nothing, and after OK the window comes back a full tick later at the
# earliest.
source "$(dirname "$0")/lib.sh"
install_app
start_app

visible_windows() { xdotool search --all --onlyvisible --pid "$app_pid" --class '^vlpad$' 2>/dev/null | wc -l; }
menu_open() { [ "$(visible_windows)" -gt 1 ]; }
window_hidden() { ! window_mapped; }

click_client 24 30 # Menu
if ! wait_until 2 menu_open; then
    echo "SKIP: Menu opens no popup menu yet"
    exit 77
fi
xdotool key --delay 50 Down Down Down Return # the third entry
box=$(message_box Vellon)
window_hidden || fail "the window shows behind the explanation"

# The watch rests while the explanation is open.
xdotool mousemove 5 5
sleep 2.2
window_hidden || fail "the corner brought the window back while the explanation was open"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
wait_until 2 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" ||
    fail "OK did not close the explanation"

# The first tick after OK comes a full second later.
sleep 0.6
window_hidden || fail "the window came back sooner than a tick after OK"
wait_until 1.5 window_mapped || fail "the corner did not bring the window back after OK"
app_running || fail "the memo pad ended"
