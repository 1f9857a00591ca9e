#!/usr/bin/env bash
# The question boxes ask the window manager for a title and a close button
# only (no minimise, no maximise), and a box closed by the window manager
# answers No, as Escape does.
source "$(dirname "$0")/lib.sh"
install_app
printf 'on disk' >"$memo_file"

# _MOTIF_WM_HINTS: flags, functions, decorations. Minimise and maximise are
# 0x08 and 0x10 among the functions, 0x20 and 0x40 among the decorations.
expect_close_button_only() { # expect_close_button_only WINDOW WHAT
    local hints
    hints=($(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g'))
    [ ${#hints[@]} -ge 3 ] || fail "$2: no Motif hints"
    # The functions and decorations count only where the flags say so.
    expect_eq "$((hints[0] & 3))" 3 "$2: the Motif hints' flags"
    expect_eq "$((hints[1] & 0x18))" 0 "$2: minimise or maximise among the functions"
    expect_eq "$((hints[2] & 0x60))" 0 "$2: minimise or maximise button among the decorations"
    expect_eq "$((hints[1] & 0x20))" 32 "$2: the close function"
}

start_app
xdotool type --delay 10 'typed '
choose_menu_entry 4 # テキストを消去（メイン）
box=$(expect_box Vellon "メインメモ帳の内容を消去しますか？")
expect_close_button_only "$box" "the clearing question"
wmctrl -i -c "$box"
wait_until 5 window_mapped || fail "the window did not come back after the closed question"
press Save
wait_until 5 bash -c "grep -q '^typed on disk$' '$memo_file'" ||
    fail "a closed clearing question cleared the memo: $(file_bytes "$memo_file")"

xdotool type --delay 10 'more '
press End
box=$(expect_box Vellon "テキストを保存しますか？")
expect_close_button_only "$box" "End's question"
wmctrl -i -c "$box"
wait_app_exit
expect_eq "$(cat "$memo_file")" "typed on disk" "memo file after End's question was closed"
