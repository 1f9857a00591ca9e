#!/usr/bin/env bash
# Through XWayland a second start brings the running copy back, hidden or
# shown, with the keyboard in its memo; the second copy says that one runs
# and ends.
source "$(dirname "$0")/compositor.sh"
install_app
start_compositor
start_app
first_pid=$app_pid

second_start_brings_back "hidden"
wait_until 5 corner_window_unmapped || fail "the corner is still watched with the window shown"
wait_until 5 window_active || fail "the window came back without the keyboard"
person type "back"

# Shown, under the pointer's clicks elsewhere: it stays, with the keyboard.
person mousemove 600 400 click 1
second_start "shown"
window_mapped || fail "a second start hid the window"
wait_until 5 window_active || fail "the window shown took no keyboard from a second start"
person type " again"
person key ctrl+s
exit_timeout=30 wait_app_exit
wait_memo_file "back again" "typing after the second starts"
