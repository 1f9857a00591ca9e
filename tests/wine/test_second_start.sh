#!/usr/bin/env bash
# A second copy says so and ends, touching neither the first copy nor a
# file; a copy that was killed leaves nothing that refuses the next start.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo' >"$memo_file"

start_app
first_pid=$app_pid
before=$(ls -l --time-style=full-iso "$app_dir" | md5sum)
"$wine64" "$app_dir/vlpad.exe" >"$work/second.log" 2>&1 &
app_pid=$!
answer_box Vellon "既に起動されています" Return
wait_app_exit
expect_eq "$(ls -l --time-style=full-iso "$app_dir" | md5sum)" "$before" "the program's folder"
[ -z "$(stored_setting size)" ] || fail "the second copy stored the settings"
app_pid=$first_pid
app_running || fail "the first copy ended"

kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_app
app_running || fail "the start after a killed copy was refused"
