#!/usr/bin/env bash
# Where the program's folder cannot be written, Save says so, the memo file
# is left as it was and the program goes on.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old\r\n' >"$memo_file"

if [ "$(id -u)" -eq 0 ]; then
    # Root writes anywhere: run the memo pad as nobody instead, in a home of
    # nobody's own, beside a folder that stays root's.
    chmod 755 "$work"
    user_home="$work/nobody"
    mkdir -p "$user_home/run"
    chown -R 65534:65534 "$user_home" "$box_texts"
    chmod 700 "$user_home/run"
    # The memo file is root's too.
    reason="Existing file $memo_file is not writable"
    HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" XDG_RUNTIME_DIR="$user_home/run" \
        setpriv --reuid=65534 --regid=65534 --clear-groups "$app_dir/vlpad" >"$work/vlpad.log" 2>&1 &
    app_pid=$!
    await_window
else
    chmod a-w "$app_dir"
    # No file can be made beside the memo file to write it whole.
    reason="Permission denied"
    start_app
fi

xdotool type --delay 20 'new '
press Save
answer_box Vellon "テキストを保存できませんでした。
$memo_file
$reason" Return
app_running || fail "the failed save ended the program"
expect_eq "$(cat "$memo_file")" "$(printf 'old\r')" "the memo file"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.txt vlpad " "files beside the program"
chmod u+w "$app_dir"
