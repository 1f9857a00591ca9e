#!/usr/bin/env bash
# Where the program's folder cannot be written, Save says so, the memo file
# is left as it was and the program goes on.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old\r\n' >"$memo_file"

# Root writes anywhere: the memo pad runs as an ordinary user, beside a
# folder that stays root's (the memo file is root's too), or loses its write
# permission.
prepare_user
if [ "$(id -u)" -eq 0 ]; then
    reason="Existing file $memo_file is not writable"
else
    chmod a-w "$app_dir"
    # No file can be made beside the memo file to write it whole.
    reason="Permission denied"
fi
start_app_as_user

xdotool type --delay 20 'new '
press Save
answer_box Vellon "テキストを保存できませんでした。
$memo_file
$reason" Return
app_running || fail "the failed save ended the program"
expect_eq "$(cat "$memo_file")" "$(printf 'old\r')" "the memo file"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.txt vlpad " "files beside the program"
[ "$(id -u)" -eq 0 ] || chmod u+w "$app_dir"
