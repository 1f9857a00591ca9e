#!/usr/bin/env bash
# SIGTERM, SIGINT, SIGHUP and the window manager's close all end the
# program, the memo kept: the settings are stored, the memo file is left as
# it was, and the unsaved text is in the recovery copy.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo\r\n' >"$memo_file"
touch -d '2001-01-01 00:00' "$memo_file"
before=$(stat -c '%Y %s' "$memo_file")

for how in TERM INT HUP close; do
    rm -f "$settings_file"
    start_app
    xdotool type --delay 10 'unsaved'
    if [ "$how" = close ]; then
        wmctrl -i -c "$window"
    else
        kill "-$how" "$app_pid"
    fi
    wait_app_exit
    expect_eq "$app_status" 0 "$how: exit status"
    grep -q '^size=1$' "$settings_file" || fail "$how: settings not stored"
    expect_eq "$(stat -c '%Y %s' "$memo_file")" "$before" "$how: memo file"
    expect_eq "$(recovery_text)" "unsavedmemo" \
        "$how: the recovery copy"
    rm -r "$recovery_dir"
done
