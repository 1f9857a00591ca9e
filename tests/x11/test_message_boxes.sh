#!/usr/bin/env bash
# The question boxes ask the window manager for a title and a close button
# only (no minimise, no maximise), and a box closed by the window manager
# backs out of the question, as Escape does: nothing is cleared, and End's
# question leaves the program running with its memo and its recovery copy.
# A box that comes on its own takes no keys typed before it could be seen.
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

xdotool key ctrl+Home
xdotool type --delay 10 'more '
wait_until 10 recovery_holds "more typed on disk" || fail "no recovery copy of the typed text"
press End
box=$(expect_box Vellon "テキストを保存しますか？")
expect_close_button_only "$box" "End's question"
wmctrl -i -c "$box"
wait_until 5 window_mapped || fail "the window did not come back after End's question was closed"
holds_for "$reaction_ms" "the memo pad after End's question was closed" app_running
wait_memo "more typed on disk" "the memo after End's question was closed"
recovery_holds "more typed on disk" || fail "the recovery copy after End's question was closed"
expect_eq "$(cat "$memo_file")" "typed on disk" "memo file after End's question was closed"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true

# A recovery copy left behind: the offer comes at start, while the user may
# already be typing. The keys typed up to the moment it shows answer
# nothing; then it answers as any box.
launch_app
offer_shown() { xdotool search --onlyvisible --pid "$app_pid" --name '^Vellon$' >/dev/null 2>&1; }
typed_ahead=0
until offer_shown; do
    [ "$typed_ahead" -lt 500 ] || fail "the recovery offer did not appear"
    xdotool key Return space y n
    typed_ahead=$((typed_ahead + 1))
done
offer=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Vellon$' | first_line)
offer_open() { ! box_closed "$offer"; }
holds_for "$reaction_ms" "the recovery offer after keys typed before it showed" offer_open
answer_box Vellon "保存されていないテキストが残っています。復元しますか？" Return
await_window
wait_memo "more typed on disk" "the memo after the offer was answered はい"
