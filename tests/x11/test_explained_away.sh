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
holds_for $((2 * corner_tick_ms)) "the window stays hidden with the explanation open and the pointer in the corner" \
    window_hidden
ok_pressed=$(date +%s%N)
key_in_box "$box" Return

# The first tick after OK comes a full tick later: until 0.6 of a tick
# after the key the window stays hidden, however late the box closed.
holds_until $((ok_pressed + corner_tick_ms * 600000)) "the window stays hidden for most of a tick after OK" \
    window_hidden
wait_until 1.5 window_mapped || fail "the corner did not bring the window back after OK"
app_running || fail "the memo pad ended"
