#!/usr/bin/env bash
# The window opens in the corner above the others, without decoration or a
# task bar button; typing goes into the main memo and Save writes it as CP932.
source "$(dirname "$0")/lib.sh"
install_app
printf '\x83\x81\x83\x82\r\n' >"$memo_file" # "メモ" and a line end

start_app
expect_corner_window "$window"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'program specified minimum size' ||
    fail "the window can be resized"

xdotool type --delay 20 'ab'
press Save
wait_until 5 bash -c "[ \"\$(od -An -tx1 '$memo_file' | tr -d ' \n')\" = 6162838183820d0a ]" ||
    fail "memo file after Save: $(file_bytes "$memo_file")"
app_running || fail "Save ended the program"
