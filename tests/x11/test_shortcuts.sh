#!/usr/bin/env bash
# The menu's shortcuts act while the menu is closed: Ctrl+S saves and quits,
# Ctrl+Q quits without saving; both store the settings.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old' >"$memo_file"

start_app
xdotool key ctrl+End
xdotool type --delay 20 'X'
xdotool key ctrl+s
wait_app_exit
expect_eq "$(cat "$memo_file")" "oldX" "memo after Ctrl+S"
grep -q '^size=[1-4]$' "$settings_file" || fail "size not stored after Ctrl+S"

rm "$settings_file"
start_app
xdotool type --delay 20 'Y'
xdotool key ctrl+q
wait_app_exit
expect_eq "$(cat "$memo_file")" "oldX" "memo after Ctrl+Q"
grep -q '^font=9$' "$settings_file" || fail "font not stored after Ctrl+Q"
