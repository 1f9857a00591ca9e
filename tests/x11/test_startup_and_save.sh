#!/usr/bin/env bash
# The window opens in the corner above the others, without decoration or a
# task bar button; typing goes into the main memo and Save writes it as CP932.
source "$(dirname "$0")/lib.sh"
install_app
printf '\x83\x81\x83\x82\r\n' >"$memo_file" # "メモ" and a line end

start_app
expect_eq "$(window_position "$window")" "0 0" "window place"
state=$(net_wm_state "$window")
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not above the others: $state"
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "has a task bar button: $state"
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
[[ $extents == *"= 0, 0, 0, 0"* ]] || fail "the window manager decorates it: $extents"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'program specified minimum size' ||
    fail "the window can be resized"

xdotool type --delay 20 'ab'
press Save
wait_until 5 bash -c "[ \"\$(od -An -tx1 '$memo_file' | tr -d ' \n')\" = 6162838183820d0a ]" ||
    fail "memo file after Save: $(file_bytes "$memo_file")"
app_running || fail "Save ended the program"
