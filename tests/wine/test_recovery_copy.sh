#!/usr/bin/env bash
# Unsaved text survives a kill: a moment after typing stops the recovery
# copy is in %LOCALAPPDATA%\vlpad; the next start offers it, Yes puts it into
# the memo unsaved and Save writes it, No removes it, and Escape keeps it for
# the next start. The memo file changes only by Save.
source "$(dirname "$0")/lib.sh"
install_app
printf 'on disk\r\n' >"$memo_file"
question="保存されていないテキストが残っています。復元しますか？"

start_app
xdotool key ctrl+Home
paste_text 'ひらがな '
wait_until 10 recovery_holds 'ひらがな on disk' ||
    fail "no recovery copy after typing: $(ls -A "$recovery_dir" 2>&1) holds '$(recovery_text)'"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
expect_eq "$(cat "$memo_file")" $'on disk\r' "memo file after the kill"

start_app
answer_box Vellon "$question" Return # はい
wait_until 5 window_mapped || fail "the window is not shown after the question"
expect_eq "$(cat "$memo_file")" $'on disk\r' "memo file after restoring, before Save"
press Save
expected=$(printf 'ひらがな on disk\r\n' | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -d ' \n')
wait_until 5 bash -c "[ \"\$(od -An -tx1 '$memo_file' | tr -d ' \n')\" = $expected ]" ||
    fail "Save did not write the restored text: $(file_bytes "$memo_file")"
wait_until 5 no_recovery_copy || fail "the copy is still there after Save"

click_client 120 60 # into the main memo, away from Save
paste_text 'x'
wait_until 10 recovery_kept || fail "no copy after typing again"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_app
answer_box Vellon "$question" Escape
wait_until 5 window_mapped || fail "the window is not shown after Escape in the offer"
no_recovery_copy && fail "Escape in the offer removed the copy"
quit_unsaved "the run that backed out of the offer"
no_recovery_copy && fail "quitting without saving removed the copy put off"
start_app
answer_box Vellon "$question" alt+n # いいえ
wait_until 5 no_recovery_copy || fail "No did not remove the copy"
app_running || fail "the memo pad ended after No"
