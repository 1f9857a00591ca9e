#!/usr/bin/env bash
# End asks whether to save: Return answers Yes (save, then end), Escape
# answers No (end without saving). Either way the settings are stored.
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
xdotool type --delay 20 'Y'
press End
answer_box Vellon "$question" Escape
wait_app_exit
expect_eq "$(cat "$memo_file")" "oldX" "memo after End answered No"
[ -f "$settings_file" ] || fail "settings not stored after End answered No"
