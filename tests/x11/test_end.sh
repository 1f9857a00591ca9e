#!/usr/bin/env bash
# End asks whether to save: Return answers Yes (save, then end), いいえ (Alt+N
# or n) answers No (end without saving). Either way the settings are stored.
# Escape backs out of the question: the program goes on, its memo and its
# recovery copy as they were.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old' >"$memo_file"
question="テキストを保存しますか？"

start_app
xdotool key ctrl+End
xdotool type --delay 20 'X'
press End
wait_hidden End
answer_box Vellon "$question" Return
wait_app_exit
expect_eq "$(cat "$memo_file")" "oldX" "memo after End answered Yes"
grep -q '^size=[1-4]$' "$settings_file" || fail "size not stored: $(cat "$settings_file")"
grep -q '^font=9$' "$settings_file" || fail "font not stored: $(cat "$settings_file")"

rm "$settings_file"
start_app
xdotool key ctrl+End
xdotool type --delay 20 'Y'
wait_until 10 recovery_holds "oldXY" || fail "no recovery copy of the typed text: $(recovery_text)"
press End
answer_box Vellon "$question" Escape
wait_until 5 window_active || fail "the window did not come back with the keyboard after Escape"
holds_for "$reaction_ms" "the memo pad after Escape in End's question" app_running
xdotool type --delay 20 'Z'
wait_memo "oldXYZ" "typing after Escape in End's question"
wait_until 10 recovery_holds "oldXYZ" || fail "the recovery copy after Escape: $(recovery_text)"
expect_eq "$(cat "$memo_file")" "oldX" "memo file after Escape in End's question"
[ ! -e "$settings_file" ] || fail "settings stored after Escape in End's question"
press End
answer_box Vellon "$question" alt+n
wait_app_exit
expect_eq "$(cat "$memo_file")" "oldX" "memo after End answered No"
[ -f "$settings_file" ] || fail "settings not stored after End answered No"
no_recovery_copy || fail "the recovery copy is still there after End answered No"
