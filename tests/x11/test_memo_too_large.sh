#!/usr/bin/env bash
# A memo file larger than the memo pad holds (a file of 1 GiB with nothing
# but a hole in it, which costs no disk) is told at start with its size and
# the limit, without being read: the program runs on and Save refuses to
# replace it. The same when the file grows past the limit while the memo
# pad runs, told then in the window's bar, and for a file of more lines
# than the editor holds.
source "$(dirname "$0")/lib.sh"
install_app
too_large="ファイルが大きすぎます（1,024 MB、上限 128 MB）"

truncate -s 1G "$memo_file"
launch_app
answer_box Vellon "テキストファイルを読み込めませんでした。
$memo_file
$too_large" Return
await_window
app_running || fail "the start ended after the notice"
xdotool type --delay 20 'typed'
press Save
answer_box Vellon "テキストを保存できませんでした。
$memo_file
$too_large" Return
app_running || fail "the refused save ended the program"
expect_eq "$(stat -c %s "$memo_file")" 1073741824 "the memo file's size after the refused save"
quit_unsaved "the file of 1 GiB"

# Grown past the limit while the memo pad runs: told as at start, in the
# window's bar, which leaves the keyboard in the memo, and the memo keeps
# its text; once the file is small again the memo follows it and the notice
# goes.
printf 'first' >"$memo_file"
start_app
boxes_before=$(boxes_shown)
truncate -s 1G "$memo_file"
expect_bar "テキストファイルを読み込めませんでした。
$memo_file
$too_large"
expect_eq "$(boxes_shown)" "$boxes_before" "boxes for the file grown past the limit"
window_active || fail "the notice in the bar took the keyboard"
wait_memo "first" "the memo once its file grew past the limit"
press Save
answer_box Vellon "テキストを保存できませんでした。
$memo_file
$too_large" Return
expect_eq "$(stat -c %s "$memo_file")" 1073741824 "the grown file after the refused save"
printf 'small again' >"$memo_file"
wait_memo "small again" "the file small again"
wait_until 5 bar_closed || fail "the notice stayed in the bar once the file was small again"
expect_eq "$(bars_opened)" 1 "messages in the bar"
quit_unsaved "the file grown past the limit"

# More lines than the editor holds: two million empty ones, 2 MB.
head -c 2097152 /dev/zero | tr '\0' '\n' >"$memo_file"
launch_app
answer_box Vellon "テキストファイルを読み込めませんでした。
$memo_file
行が多すぎます（2,097,153 行、上限 2,097,152 行）" Return
await_window
quit_unsaved "the file of too many lines"
expect_eq "$(stat -c %s "$memo_file")" 2097152 "the file of too many lines"
