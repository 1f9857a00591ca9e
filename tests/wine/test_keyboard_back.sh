#!/usr/bin/env bash
# The keyboard comes back to the memo with the window, also when the user
# was typing in another program just before: after the corner, after
# About's OK and after a clearing question answered No, each of which shows
# the hidden window again. After each, a key is typed and saved with Save:
# the memo file shows whether the key went to the memo, and the other
# program, a terminal, writes down what it got.
#
# Windows gives the keys to the window it makes the foreground and asks no
# window manager. Wine grants every program the foreground, tells the window
# manager nothing of it and leaves the X keyboard to it; and openbox by
# itself gives the keyboard to no window without a task bar button: not
# when it is shown, nor when the program's box closes (the keys go back to
# the window used before, here the terminal). So the test runs on an X
# server of its own, whose openbox has one rule beyond the suite's: the memo
# pad's windows take the keyboard whenever they are shown, as a window that
# Windows makes the foreground does. openbox then gives it whether or not the
# program asked Windows for the foreground (a build that shows the window
# without activating it passes too): what this shows is the window shown
# anew and the keys in the memo, not Windows' foreground rules. Nor can it
# show the keyboard back after a second start's notice: the notice closes
# after the window came back, and openbox gives the keys to the terminal.
source "$(dirname "$0")/lib.sh"

openbox_config="$work/openbox.xml"
rule='<application class="vlpad.exe"><focus>yes</focus></application>'
sed "s|<applications>|&$rule|" /etc/xdg/openbox/rc.xml >"$openbox_config"
grep -qF "$rule" "$openbox_config" || fail "no applications section in /etc/xdg/openbox/rc.xml"
start_private_x_server 1280x800 "$openbox_config"
# Wine's desktop process of the prefix runs on the X server it was started
# on: the session starts again on this one.
end_wine_session

# The other program: a terminal that writes each key it gets to a file.
other_keys="$work/other.keys"
: >"$other_keys"
xterm -fn fixed -geometry 50x8+700+500 -e sh -c "stty -icanon -echo; exec cat >'$other_keys'" &
other_pid=$!
extra_pids+=("$other_pid")
other_window() { xdotool search --onlyvisible --pid "$other_pid" 2>/dev/null | first_line; }
other_shown() { [ -n "$(other_window)" ]; }
other_got() { [ "$(cat "$other_keys")" = "$1" ]; }
wait_until 10 other_shown || fail "the terminal did not appear"

install_app
printf 'memo' >"$memo_file"
start_app
xdotool key ctrl+End
typed="memo"

# Clicks into the terminal and types TEXT there, as the user working in
# another program; the pointer then leaves the terminal.
type_elsewhere() { # type_elsewhere TEXT
    local pos got
    pos=($(window_position "$(other_window)"))
    got=$(cat "$other_keys")
    xdotool mousemove $((pos[0] + 100)) $((pos[1] + 50)) click 1
    xdotool type --delay 20 "$1"
    wait_until 5 other_got "$got$1" || fail "the terminal got '$(cat "$other_keys")', not '$got$1'"
    xdotool mousemove 600 400
}

# Once the memo window has the X keyboard (or after five seconds without),
# types KEY and saves: the memo file holds it only if it went to the memo,
# and the terminal got nothing meanwhile.
saved() { [ "$(cat "$memo_file")" = "$typed" ]; }
key_goes_to_memo() { # key_goes_to_memo KEY WHAT
    local before after
    before=$(cat "$other_keys")
    wait_until 5 window_focused || true
    xdotool type "$1"
    typed+=$1
    press Save
    if ! wait_until 5 saved; then
        after=$(cat "$other_keys")
        fail "after $2 the key did not reach the memo: the memo file holds '$(cat "$memo_file")', the terminal got '${after#"$before"}'"
    fi
    other_got "$before" || fail "after $2 the terminal got keys too: '$(cat "$other_keys")'"
}

press Away
wait_hidden Away
type_elsewhere one
return_by_corner Away
key_goes_to_memo a "the corner"

type_elsewhere two
choose_menu_entry 9 # About
key_in_box "$(message_box ばーじょん)" Return
wait_until 5 window_mapped || fail "the window did not come back after About"
key_goes_to_memo b "About's OK"

type_elsewhere three
choose_menu_entry 4 # テキストを消去（メイン）
answer_box Vellon "メインメモ帳の内容を消去しますか？" Escape # いいえ
wait_until 5 window_mapped || fail "the window did not come back after the question"
key_goes_to_memo c "a clearing question answered No"
