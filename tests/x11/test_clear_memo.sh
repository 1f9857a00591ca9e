#!/usr/bin/env bash
# Clearing the main memo from the popup menu: the window hides for the
# question; Return answers Yes and empties the memo, Escape answers No and
# keeps it. The memo file changes only when the memo is saved.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old' >"$memo_file"

start_app
choose_menu_entry 4 # テキストを消去（メイン）
wait_until 5 bash -c "! xwininfo -id $window | grep -q IsViewable" ||
    fail "the window stays shown during the question"
answer_box Vellon Return
wait_until 5 window_mapped || fail "the window did not come back after the question"
expect_eq "$(cat "$memo_file")" "old" "memo file after clearing, before saving"
click_client 24 53 # Save
wait_until 5 bash -c "[ ! -s '$memo_file' ]" || fail "memo after clearing: $(file_bytes "$memo_file")"

click_client 120 60 # into the main memo, away from Save
xdotool type --delay 20 'kept'
choose_menu_entry 4
answer_box Vellon Escape
wait_until 5 window_mapped || fail "the window did not come back after No"
click_client 24 53 # Save
wait_until 5 bash -c "[ \"\$(cat '$memo_file')\" = kept ]" ||
    fail "memo after clearing answered No: $(file_bytes "$memo_file")"
app_running || fail "clearing ended the program"
