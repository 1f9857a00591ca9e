#!/usr/bin/env bash
# The time stamp from the popup menu: CR LF and the date and time in the
# user's locale at the end of the main memo, the focus back in the memo; Save
# then writes it.
source "$(dirname "$0")/lib.sh"
install_app
printf 'abc' >"$memo_file"

day_before=$(date +%Y/%m/%d)
LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 start_app
choose_menu_entry 1 # 現在時刻の入力
# Menu took the focus; the stamp gives it back to the main memo.
xdotool key ctrl+End
xdotool type --delay 20 'Z'
press Save
wait_until 5 bash -c "grep -q Z '$memo_file'" || fail "memo after the stamp: $(file_bytes "$memo_file")"
day_after=$(date +%Y/%m/%d)

expect_eq "$(head -c 5 "$memo_file" | od -An -tx1 | tr -s ' \n' ' ')" " 61 62 63 0d 0a " \
    "the memo, then CR LF"
stamp=$(tail -c +6 "$memo_file")
[[ $stamp =~ ^([0-9]{4}/[0-9]{2}/[0-9]{2})(\ [0-9]{1,2}:[0-9]{2}:[0-9]{2})?Z$ ]] ||
    fail "not one ja_JP stamp, then the typed Z: '$stamp'"
[ "${BASH_REMATCH[1]}" = "$day_before" ] || [ "${BASH_REMATCH[1]}" = "$day_after" ] ||
    fail "stamp date ${BASH_REMATCH[1]}, expected $day_before"
app_running || fail "the stamp ended the program"
