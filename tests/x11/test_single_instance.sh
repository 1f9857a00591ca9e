#!/usr/bin/env bash
# A second copy says so and ends, touching neither the first copy nor a file.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo' >"$memo_file"
mkdir -p "$XDG_CONFIG_HOME"
printf '[vl]\nsize=3\nfont=12\n' >"$settings_file"

start_app
first_pid=$app_pid
before=$(ls -l --time-style=full-iso "$app_dir" "$XDG_CONFIG_HOME" | md5sum)

"$app_dir/vlpad" >"$work/second.log" 2>&1 &
app_pid=$!
answer_box Vellon "既に起動されています" Return
wait_app_exit

expect_eq "$(ls -l --time-style=full-iso "$app_dir" "$XDG_CONFIG_HOME" | md5sum)" "$before" "files"
expect_eq "$(cat "$settings_file")" "$(printf '[vl]\nsize=3\nfont=12')" "settings"
app_pid=$first_pid
app_running || fail "the first copy ended"

# A copy killed outright leaves its lock behind; the next start takes it over.
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_app
app_running || fail "start after a killed copy was refused"
