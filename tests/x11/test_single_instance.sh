#!/usr/bin/env bash
# A second copy says so and ends, touching no file; it brings the first copy
# back, hidden or not, with the keyboard in its memo. A copy killed outright
# blocks no later start, nor the way back.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo' >"$memo_file"
mkdir -p "$XDG_CONFIG_HOME"
printf '[vl]\nsize=3\nfont=12\n' >"$settings_file"

start_app
first_pid=$app_pid
before=$(ls -l --time-style=full-iso "$app_dir" "$XDG_CONFIG_HOME" | md5sum)

# Starts a second copy, answers its notice and waits for it to end.
second_start() {
    "$app_dir/vlpad" >"$work/second.log" 2>&1 &
    app_pid=$!
    answer_box Vellon "既に起動されています" Return
    wait_app_exit
    app_pid=$first_pid
}

second_start
expect_eq "$(ls -l --time-style=full-iso "$app_dir" "$XDG_CONFIG_HOME" | md5sum)" "$before" "files"
expect_eq "$(cat "$settings_file")" "$(printf '[vl]\nsize=3\nfont=12')" "settings"
app_running || fail "the first copy ended"

xdotool mousemove 600 400
press Away
wait_hidden Away
second_start
wait_until 5 window_mapped || fail "a second start did not bring the hidden window back"
expect_eq "$(window_position "$window")" "0 0" "place after a second start"
wait_until 5 window_active || fail "the window came back without the keyboard"

# A copy killed outright leaves its lock and its socket behind; the next
# start takes both over.
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_app
first_pid=$app_pid
press Away
wait_hidden Away
second_start
wait_until 5 window_mapped || fail "a second start did not bring back a copy started after a killed one"
