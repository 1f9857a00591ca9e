#!/usr/bin/env bash
# The menu's "put away" entry hides the window and explains how to bring it
# back; while the explanation is open the pointer in the corner shows
# nothing, and after OK the window comes back a full tick later at the
# earliest.
source "$(dirname "$0")/lib.sh"
install_app
start_app
explanation="フォームを一時待避します。
Awayボタンを押しても同等の動作をします。
Menuボタンの上の部分を右クリックしても同様です。
元に戻したい場合は、画面の左上にマウスカーソルを運んで下さい。"

choose_menu_entry 3 # 一時待避(Awayボタン)
box=$(expect_box Vellon "$explanation")
window_hidden || fail "the window shows behind the explanation"

# The watch rests while the explanation is open.
xdotool mousemove 5 5
sleep 2.2
window_hidden || fail "the corner brought the window back while the explanation was open"
ok_pressed=$(date +%s%N)
key_in_box "$box" Return

# The first tick after OK comes a full second later: 0.6 s after the key
# the window is still hidden, however late the box closed.
sleep_until $((ok_pressed + 600000000))
window_hidden || fail "the window came back sooner than a tick after OK"
wait_until 1.5 window_mapped || fail "the corner did not bring the window back after OK"
app_running || fail "the memo pad ended"
