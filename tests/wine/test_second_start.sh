#!/usr/bin/env bash
# A second copy says so and ends, touching no file; it brings the first
# copy back, hidden or not. A copy that was killed, also with the Wine
# server after it, leaves nothing that refuses the next start or the way
# back.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo' >"$memo_file"

start_app
first_pid=$app_pid
before=$(ls -l --time-style=full-iso "$app_dir" | md5sum)

second_start "shown"
expect_eq "$(ls -l --time-style=full-iso "$app_dir" | md5sum)" "$before" "the program's folder"
[ -z "$(stored_setting size)" ] || fail "the second copy stored the settings"

xdotool mousemove 600 400
second_start_brings_back "hidden"
expect_eq "$(window_position "$window")" "0 0" "place after a second start"

kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_app
first_pid=$app_pid
second_start_brings_back "after a killed copy"

# Killed with unsaved text, and the Wine server ended too, as a reboot ends
# Windows: Wine then gives the next process the ids it gave before. The next
# start starts, offers the text and can be brought back in turn.
click_client 120 60
paste_text 'unsaved '
wait_until 10 recovery_kept || fail "no recovery copy after typing"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
wineserver -k
wineserver -w
start_app
answer_box Vellon "保存されていないテキストが残っています。復元しますか？" Return # はい
wait_until 5 window_mapped || fail "the window is not shown after the question"
first_pid=$app_pid
second_start_brings_back "after the Wine server ended"
