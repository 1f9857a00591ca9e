#!/usr/bin/env bash
# Unsaved text survives a kill: the recovery copy in the user's state folder
# is written a moment after typing stops and at a termination signal, private
# whatever the umask; the next start offers it, Yes restores it unsaved and
# Save writes it, No removes it, and Escape keeps it for the next start,
# whatever is typed and saved meanwhile. The memo file changes only by Save.
source "$(dirname "$0")/lib.sh"
install_app
printf 'on disk\r\n' >"$memo_file"

umask 000
start_app
xdotool type --delay 20 'typed '
wait_until 10 recovery_holds 'typed on disk' || fail "no recovery copy after typing: $(recovery_text)"
expect_eq "$(stat -c %a "$recovery_dir")" 700 "the state folder's mode"
expect_eq "$(stat -c %a "$(recovery_copy)")" 600 "the recovery copy's mode"
expect_eq "$(ls -A "$recovery_dir")" "$(basename "$(recovery_copy)")" "the copies' folder"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
umask 022
expect_eq "$(cat "$memo_file")" $'on disk\r' "memo file after the kill"

launch_app
answer_box Vellon "保存されていないテキストが残っています。復元しますか？" Return # はい
await_window
expect_eq "$(cat "$memo_file")" $'on disk\r' "memo file after restoring, before Save"
press Save
wait_until 5 bash -c "[ \"\$(cat '$memo_file')\" = \$'typed on disk\r' ]" ||
    fail "Save did not write the restored text: $(file_bytes "$memo_file")"
wait_until 5 no_recovery_copy || fail "the copy is still there after Save"

click_client 120 60 # into the main memo, away from Save
xdotool type --delay 20 'x'
wait_until 10 recovery_kept || fail "no copy after typing again"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
# Escape backs out of the offer: the memo as loaded, the copy kept aside,
# untouched by what is typed and saved now, and offered at the next start.
launch_app
answer_box Vellon "保存されていないテキストが残っています。復元しますか？" Escape
await_window
wait_memo "typed on disk" "the memo after Escape in the offer"
recovery_kept || fail "Escape in the offer removed the copy"
click_client 120 60
xdotool type --delay 20 'y'
press Save
wait_until 5 bash -c "grep -q y '$memo_file'" || fail "Save after Escape in the offer: $(file_bytes "$memo_file")"
quit_unsaved "the run that backed out of the offer"
launch_app
answer_box Vellon "保存されていないテキストが残っています。復元しますか？" alt+n # いいえ
await_window
wait_until 5 no_recovery_copy || fail "No did not remove the copy"
wait_memo "$(cat "$memo_file" | tr -d '\r')" "the memo after No"
printf 'typed on disk\r\n' >"$memo_file"

# At a termination signal the copy is written at once, without waiting for
# typing to stop. The copy to the clipboard is answered once the program has
# taken the keys typed before it.
click_client 120 60
xdotool type --delay 0 'signal'
xdotool key ctrl+a ctrl+c
wait_until 5 bash -c "timeout 2 xclip -selection clipboard -o 2>/dev/null | grep -qx signal" ||
    fail "the typed text did not reach the memo: $(timeout 2 xclip -selection clipboard -o 2>&1)"
kill -TERM "$app_pid"
wait_app_exit
recovery_holds $'typed on disk\nsignal' || fail "the copy after SIGTERM: $(recovery_text)"
expect_eq "$(cat "$memo_file")" $'typed on disk\r' "memo file after SIGTERM"
