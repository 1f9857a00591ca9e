#!/usr/bin/env bash
# A second copy says so and ends, touching no file; it brings the first copy
# back, hidden or not, with the keyboard in its memo. A copy killed outright
# blocks no later start, nor the way back, whatever its lock file says.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo' >"$memo_file"
mkdir -p "$XDG_CONFIG_HOME"
printf '[vl]\nsize=3\nfont=12\n' >"$settings_file"

start_app
first_pid=$app_pid
before=$(ls -l --time-style=full-iso "$app_dir" "$XDG_CONFIG_HOME" | md5sum)

second_start "shown"
expect_eq "$(ls -l --time-style=full-iso "$app_dir" "$XDG_CONFIG_HOME" | md5sum)" "$before" "files"
expect_eq "$(cat "$settings_file")" "$(printf '[vl]\nsize=3\nfont=12')" "settings"

xdotool mousemove 600 400
second_start_brings_back "hidden"
expect_eq "$(window_position "$window")" "0 0" "place after a second start"
wait_until 5 window_active || fail "the window came back without the keyboard"

# A copy killed outright leaves its lock file, its socket and its unsaved
# text behind. The lock file's contents count for nothing: here they name
# a process called vlpad that runs, as when a process id is given again
# after a reboot. The next start starts, offers the text and can be brought
# back in turn.
xdotool type --delay 20 'unsaved '
wait_until 10 recovery_kept || fail "no recovery copy after typing"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
cp "$(command -v sleep)" "$work/vlpad"
"$work/vlpad" 600 &
extra_pids+=($!)
printf '%s\nvlpad\n%s\n%s\n%s\n' "$!" "$(hostname)" "$(cat /etc/machine-id 2>/dev/null)" \
    "$(cat /proc/sys/kernel/random/boot_id)" >"$XDG_RUNTIME_DIR/vlpad.lock"
launch_app
answer_box Vellon "保存されていないテキストが残っています。復元しますか？" Return # はい
await_window
grep -q 'single-instance lock' "$work/vlpad.log" && fail "the start after a kill took no lock: $(cat "$work/vlpad.log")"
first_pid=$app_pid
second_start_brings_back "after a killed copy"
