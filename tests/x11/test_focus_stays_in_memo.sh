#!/usr/bin/env bash
# A click on a button leaves the keyboard focus in the memo, and the window
# brought back by the corner or by the end of a question gives it to the
# memo again: typing goes on in the memo, and Space (an input method's
# conversion key) never presses Away. A memo hidden while typed in hands the
# focus to the memo still shown.
source "$(dirname "$0")/lib.sh"
install_app

saved_memo_is() { [ "$(cat "$memo_file" 2>/dev/null)" = "$1" ]; }
save_and_expect() { # save_and_expect TEXT WHAT
    press Save
    wait_until 5 saved_memo_is "$1" || fail "$2: memo file $(file_bytes "$memo_file"), expected '$1'"
}
back_with_focus() { # back_with_focus WHAT
    wait_until 5 window_mapped || fail "the window did not come back after $1"
    wait_until 5 window_focused || fail "the window came back without the focus after $1"
}

start_app
xdotool type --delay 20 'ab'
save_and_expect "ab" "the first Save"
xdotool type --delay 20 'c'
save_and_expect "abc" "typing after Save"

press Away
wait_until 5 bash -c "! xwininfo -id $window | grep -q IsViewable" || fail "Away did not hide the window"
xdotool mousemove 5 5 # the corner
back_with_focus "Away and the corner"
xdotool mousemove 600 400
xdotool type --delay 20 'x'
xdotool key space
holds_for $reaction_ms "the window stays shown after Space" window_mapped
save_and_expect "abcx " "typing after Away and the corner"

choose_menu_entry 5 # テキストを消去（サブ）
answer_box Vellon "サブメモ帳の内容を消去しますか？" Escape
back_with_focus "the question"
xdotool type --delay 20 'y'
save_and_expect "abcx y" "typing after the question"

# The split bar hides the sub memo typed in: typing goes on in the main memo.
click_client 42 176 # the split bar's right arrow: side by side
click_client 200 60 # into the sub memo
xdotool type --delay 20 's'
click_client 7 176 # its left arrow: the sub memo hidden
xdotool type --delay 20 'z'
save_and_expect "abcx yz" "typing after the sub memo was hidden"
app_running || fail "the memo pad ended"
