#!/usr/bin/env bash
# Clearing the main memo from the popup menu: the window hides for the
# question; Return answers Yes and empties the memo, いいえ (Alt+N) keeps it,
# and so does Escape, which backs out of the question. The memo file
# changes only when the memo is saved.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old' >"$memo_file"
question="メインメモ帳の内容を消去しますか？"

start_app
choose_menu_entry 4 # テキストを消去（メイン）
wait_hidden "the question"
answer_box Vellon "$question" Return
wait_until 5 window_mapped || fail "the window did not come back after the question"
expect_eq "$(cat "$memo_file")" "old" "memo file after clearing, before saving"
press Save
wait_memo_file "" "after clearing and Save"

click_client 120 60 # into the main memo, away from Save
xdotool type --delay 20 'kept'
choose_menu_entry 4
answer_box Vellon "$question" alt+n
wait_until 5 window_mapped || fail "the window did not come back after No"
press Save
wait_memo_file kept "after clearing answered No and Save"
choose_menu_entry 4
answer_box Vellon "$question" Escape
wait_until 5 window_mapped || fail "the window did not come back after Escape"
press Save
wait_memo_file kept "after Escape in the clearing question and Save"
app_running || fail "clearing ended the program"
