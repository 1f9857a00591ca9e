#!/usr/bin/env bash
# Save and G-Save never write over a change made elsewhere that the memo pad
# has not shown: Save asks when the change came before the system's notice
# of it was looked at (here: while the program was stopped), G-Save asks
# whenever the picture file was replaced behind its back.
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

# いいえ: the other program's text stays; then the watch asks whether to
# take it, and いいえ there keeps the memo.
change_and_save "theirs"
answer_box Vellon "$overwrite" Escape
expect_eq "$(cat "$memo_file")" "theirs" "the memo file after いいえ to overwriting"
answer_box Vellon "$follow" Escape
wait_memo "first typed" "the memo after いいえ twice"

# はい writes the memo over the change, and nothing more is asked.
change_and_save "theirs again"
answer_box Vellon "$overwrite" Return
wait_memo_file "first typed" "the memo file after はい to overwriting"
holds_for "$reaction_ms" "no question after writing over the change" boxes_are 3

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
holds_for "$reaction_ms" "no question at a second G-Save" boxes_are 5
quit_unsaved "the run"
