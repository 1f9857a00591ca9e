#!/usr/bin/env bash
# Save and G-Save never write over a change made elsewhere that the memo pad
# has not shown: Save asks when the change came before the system's notice
# of it was looked at (here: while the program was stopped), or while the
# question about it still waits in the window's bar; G-Save asks whenever
# the picture file was replaced behind its back. Escape and the box's close
# button write nothing.
source "$(dirname "$0")/lib.sh"
install_app
overwrite="メモファイルはほかで変更されています。上書きしますか？"
follow="メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"
picture_overwrite="画像ファイルはほかで変更されています。上書きしますか？"
boxes_are() { [ "$(boxes_shown)" -eq "$1" ]; }

printf 'first' >"$memo_file"
convert -size 8x8 'xc:rgb(10,200,10)' "BMP3:$picture_file"
start_app
xdotool key ctrl+End
xdotool type --delay 20 ' typed'

# The file changes and Save is pressed while the program cannot look.
change_and_save() { # change_and_save TEXT
    kill -STOP "$app_pid"
    printf %s "$1" >"$memo_file"
    press Save
    kill -CONT "$app_pid"
}

# いいえ: the other program's text stays; then the watch asks in the
# window's bar whether to take it, and いいえ there keeps the memo.
change_and_save "theirs"
answer_box Vellon "$overwrite" alt+n
expect_eq "$(cat "$memo_file")" "theirs" "the memo file after いいえ to overwriting"
expect_bar "$follow"
click_bar 'いいえ(&N)'
wait_memo "first typed" "the memo after いいえ twice"
# Escape backs out of the question, as the box's close button does: the
# change stays, and the next Save asks again.
change_and_save "theirs once more"
answer_box Vellon "$overwrite" Escape
expect_eq "$(cat "$memo_file")" "theirs once more" "the memo file after Escape in the question"
wait_until 5 window_active || fail "the window did not take the keyboard back after Escape"
expect_bar "$follow"
press Save
id=$(expect_box Vellon "$overwrite")
wmctrl -i -c "$id"
wait_until 5 box_closed "$id" || fail "the window manager's close did not close the question"
expect_eq "$(cat "$memo_file")" "theirs once more" "the memo file after the question was closed"
app_running || fail "the memo pad ended when the question was closed"

# はい writes the memo over the change, and nothing more is asked: the
# question in the bar is answered by the Save.
change_and_save "theirs again"
answer_box Vellon "$overwrite" Return
wait_memo_file "first typed" "the memo file after はい to overwriting"
wait_until 5 bar_closed || fail "the question in the bar stayed after Save wrote over the change"
holds_for "$reaction_ms" "no question after writing over the change" boxes_are 4

# G-Save over a picture file that another program replaced: asked each
# time until the user says はい.
to_picture_mode
convert -size 4x4 'xc:rgb(200,30,40)' "BMP3:$picture_file"
cp "$picture_file" "$work/theirs.bmp"
press G-Save
answer_box Vellon "$picture_overwrite" Escape
cmp -s "$picture_file" "$work/theirs.bmp" || fail "G-Save answered いいえ changed the picture file"
press G-Save
answer_box Vellon "$picture_overwrite" Return
wait_until 5 bash -c "[ \"\$(identify -format %w '$picture_file' 2>/dev/null)\" = 8 ]" ||
    fail "G-Save answered はい did not write the pane's picture"
# Its own G-Save is no change.
press G-Save
holds_for "$reaction_ms" "no question at a second G-Save" boxes_are 6
quit_unsaved "the run"
