#!/usr/bin/env bash
# When the X server goes away under it (ended at logout, or crashed), the
# memo pad ends at once, stores the size step it was given, leaves the memo
# file as it was and keeps the unsaved text in the recovery copy.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo\r\n' >"$memo_file"
touch -d '2001-01-01 00:00' "$memo_file"
before=$(stat -c '%Y %s' "$memo_file")

size_is() { [ "$(window_size "$window")" = "$1" ]; }

for signal in TERM KILL; do
    rm -f "$settings_file"
    # The test ends the server, so it brings one of its own.
    start_private_x_server
    start_app
    xdotool type --delay 10 'unsaved'
    click_client 42 160 # the size bar's right arrow: step 1 to 2
    wait_until 5 size_is "507 380" || fail "$signal: the size bar did not give step 2"
    [ ! -e "$settings_file" ] || fail "$signal: settings stored before the server went away"

    stop_private_x_server "$signal"
    exit_timeout=5 wait_app_exit
    [ "$app_status" -lt 128 ] || fail "$signal: the memo pad crashed (status $app_status)"
    grep -qx 'size=2' "$settings_file" || fail "$signal: size step not stored: $(cat "$settings_file" 2>&1)"
    grep -qx 'font=9' "$settings_file" || fail "$signal: font size not stored"
    expect_eq "$(stat -c '%Y %s' "$memo_file")" "$before" "$signal: memo file"
    expect_eq "$(recovery_text)" "unsavedmemo" \
        "$signal: the recovery copy"
    rm -r "$recovery_dir"
done
echo PASS
