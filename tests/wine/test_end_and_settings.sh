#!/usr/bin/env bash
# End asks whether to save: Return answers Yes (save, then end), いいえ
# (Alt+N) answers No (end without saving), and Escape and the box's close
# button back out of the question: the program goes on with its memo. Either way the size step and the font
# size are stored in the user's part of the registry, application KWR,
# section vl, as strings, and the next start takes them.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old' >"$memo_file"
question="テキストを保存しますか？"

start_app
size_one=$(window_size "$window")
xdotool key ctrl+End
paste_text 'X'
press End
wait_hidden End
answer_box Vellon "$question" Return
wait_app_exit
expect_eq "$(cat "$memo_file")" "oldX" "memo after End answered Yes"
expect_eq "$(stored_setting size)" "REG_SZ 1" "the size step in the registry"
expect_eq "$(stored_setting font)" "REG_SZ 9" "the font size in the registry"

# Stored values that the next start shows: size step 2 makes the window
# larger than step 1 did.
"$wine64" reg add "$settings_key" /v size /t REG_SZ /d 2 /f >/dev/null
"$wine64" reg add "$settings_key" /v font /t REG_SZ /d 14 /f >/dev/null
start_app
[ "$(window_size "$window")" != "$size_one" ] || fail "size step 2 from the registry gave the size of step 1: $size_one"
xdotool key ctrl+End
paste_text 'Y'
press End
answer_box Vellon "$question" Escape
wait_until 5 window_mapped || fail "the window did not come back after Escape in End's question"
holds_for "$reaction_ms" "the memo pad after Escape in End's question" app_running
press End
id=$(expect_box Vellon "$question")
wmctrl -i -c "$id"
wait_until 5 box_closed "$id" || fail "the window manager's close did not close End's question"
wait_until 5 window_mapped || fail "the window did not come back after End's question was closed"
holds_for "$reaction_ms" "the memo pad after End's question was closed" app_running
expect_eq "$(cat "$memo_file")" "oldX" "memo file after End's question was backed out of"
wait_until 10 recovery_holds oldXY ||
    fail "the recovery copy after End's question was backed out of: $(recovery_text)"
press End
answer_box Vellon "$question" alt+n
wait_app_exit
no_recovery_copy || fail "the recovery copy is still there after End answered No"
expect_eq "$(cat "$memo_file")" "oldX" "memo after End answered No"
expect_eq "$(stored_setting size)" "REG_SZ 2" "the size step after End answered No"
expect_eq "$(stored_setting font)" "REG_SZ 14" "the font size after End answered No"
