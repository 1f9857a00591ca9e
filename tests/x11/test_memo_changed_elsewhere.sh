#!/usr/bin/env bash
# Another program changes the memo file while the memo pad runs: written in
# place, replaced by a rename, deleted and made again, behind a symbolic link
# into another folder. Without unsaved edits the memo follows without a word
# and Ctrl+Z takes the step back; with them one question asks in the
# window's bar, which leaves the keyboard in the memo: a burst of changes
# makes one question, and typing on loses no key to it. The program's own
# Save is no change.
source "$(dirname "$0")/lib.sh"
install_app
question="メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"

boxes_are() { [ "$(boxes_shown)" -eq "$1" ]; }

replace_by_rename() { # replace_by_rename FILE TEXT
    printf %s "$2" >"$1.incoming"
    mv "$1.incoming" "$1"
}

# Without unsaved edits, each kind of change is followed.
printf 'first' >"$memo_file"
start_app
printf 'written in place' >"$memo_file"
wait_memo "written in place" "an in-place write"
replace_by_rename "$memo_file" "replaced by a rename"
wait_memo "replaced by a rename" "a replacement by rename"
rm "$memo_file"
holds_for "$reaction_ms" "the memo once its file was deleted" memo_is "replaced by a rename"
printf 'made again' >"$memo_file"
wait_memo "made again" "a file deleted and made again"
# Ctrl+Z takes the last step back, to the text before it.
xdotool key ctrl+z
wait_memo "replaced by a rename" "Ctrl+Z after a reload"
# The program's own Save asks nothing, and the watch goes on.
press Save
wait_memo_file "replaced by a rename" "Save after Ctrl+Z"
replace_by_rename "$memo_file" "after the own save"
wait_memo "after the own save" "a change after the program's own Save"
# Deleted elsewhere: the memo keeps its text, and Save writes it again.
rm "$memo_file"
holds_for "$reaction_ms" "the memo once its file was deleted" memo_is "after the own save"
xdotool type --delay 20 '!'
press Save
wait_memo_file "after the own save!" "Save after the file was deleted"
# Hidden and in picture mode the memo follows all the same.
press Away
wait_hidden "Away"
printf 'while hidden' >"$memo_file"
holds_for "$reaction_ms" "the hidden window while the memo follows its file" window_hidden
return_by_corner "the change while hidden"
wait_memo "while hidden" "a change while the window was hidden"
to_picture_mode
replace_by_rename "$memo_file" "in picture mode"
holds_for "$reaction_ms" "picture mode while the memo follows its file" clip_shown
to_text_mode
wait_memo "in picture mode" "a change in picture mode"
expect_eq "$(boxes_shown)" 0 "boxes shown without unsaved edits"
quit_unsaved "the first run"

# A symbolic link into another folder: the target's changes are followed,
# and Save keeps the link a link.
mkdir "$work/synced"
printf 'linked' >"$work/synced/_vl.txt"
rm "$memo_file"
ln -s "$work/synced/_vl.txt" "$memo_file"
start_app
replace_by_rename "$work/synced/_vl.txt" "linked, replaced"
wait_memo "linked, replaced" "the link's target replaced by a rename"
printf 'linked, in place' >"$work/synced/_vl.txt"
wait_memo "linked, in place" "the link's target written in place"
xdotool type --delay 20 '!'
press Save
wait_until 5 bash -c "[ \"\$(cat '$work/synced/_vl.txt')\" = 'linked, in place!' ]" ||
    fail "Save through the link: $(cat "$work/synced/_vl.txt")"
[ -L "$memo_file" ] || fail "Save replaced the link"
expect_eq "$(boxes_shown)" 0 "boxes shown behind the link"
quit_unsaved "the run behind the link"
rm "$memo_file"

# Unsaved edits: the question comes in the window's bar, once for a burst
# of changes, and はい takes the file's text; Ctrl+Z gives the edits back.
printf 'first' >"$memo_file"
start_app
xdotool key ctrl+End
xdotool type --delay 20 ' typed'
# A burst of changes, as an editor that writes in several steps.
for text in c ch changed; do
    printf %s "$text" >"$memo_file"
done
expect_bar "$question"
one_question_in_the_bar() { [ "$(bars_opened)" -eq 1 ] && [ "$(boxes_shown)" -eq 0 ]; }
holds_for "$reaction_ms" "one question after a burst of changes, in the bar" one_question_in_the_bar
window_active || fail "the question in the bar took the keyboard"
click_bar 'はい(&Y)'
wait_memo "changed" "はい"
xdotool key ctrl+z
wait_memo "first typed" "Ctrl+Z after はい"
# A change while a box is open waits for it to close: the question comes
# after the About box, in the window it comes back to.
choose_menu_entry 9 # About
about=$(message_box 'ばーじょん')
printf 'changed while About was open' >"$memo_file"
holds_for "$reaction_ms" "no question while the About box is open" bar_closed
key_in_box "$about" Return
expect_bar "$question"
wait_until 5 window_active || fail "the window did not take the keyboard back after About"
xdotool key alt+y
wait_until 5 bar_closed || fail "Alt+Y did not answer the question in the bar"
wait_memo "changed while About was open" "Alt+Y after the About box"
xdotool key ctrl+z
wait_memo "first typed" "Ctrl+Z after the question that waited for About"
# いいえ keeps the memo, and Save then writes it without asking.
replace_by_rename "$memo_file" "changed again"
expect_bar "$question"
xdotool key alt+n
wait_until 5 bar_closed || fail "Alt+N did not answer the question in the bar"
wait_memo "first typed" "いいえ"
press Save
wait_memo_file "first typed" "Save after いいえ"
# With the window away the question waits in it, and is there when the
# window comes back.
xdotool type --delay 20 '!'
press Away
wait_hidden Away
replace_by_rename "$memo_file" "changed while away"
holds_for "$reaction_ms" "the hidden window while a question waits in it" window_hidden
return_by_corner "a question while away"
expect_bar "$question"
click_bar 'いいえ(&N)'
wait_memo "first typed!" "いいえ after the window came back"
expect_eq "$(boxes_shown)" 1 "boxes besides About"
quit_unsaved "the run with questions"

# Typing on while another program changes the file: every key goes into the
# memo, none answers the question, which then waits for the user's click.
printf 'first' >"$memo_file"
start_app
boxes_before=$(boxes_shown)
xdotool key ctrl+End
words=$(printf 'w%02d ' $(seq 0 39))
(
    sleep 2
    replace_by_rename "$memo_file" "theirs"
) &
extra_pids+=($!)
xdotool type --delay 40 "$words"
expect_bar "$question"
wait_memo "first$words" "typing while the question came"
expect_eq "$(cat "$memo_file")" "theirs" "the memo file while the question waits"
expect_eq "$(boxes_shown)" "$boxes_before" "boxes while typing"
window_active || fail "the question took the keyboard from the memo"
screenshot "$work/question-in-bar.png"
click_bar 'はい(&Y)'
wait_memo "theirs" "はい after typing"
xdotool key ctrl+z
wait_memo "first$words" "Ctrl+Z after はい: every typed word"
quit_unsaved "the run typing on"

# A termination signal while the question is open: the memo stays (its
# recovery copy holds it) and so does the file.
printf 'first' >"$memo_file"
start_app
xdotool key ctrl+End
xdotool type --delay 20 ' typed'
replace_by_rename "$memo_file" "changed elsewhere"
expect_bar "$question"
kill -TERM "$app_pid"
wait_app_exit
expect_eq "$app_status" 0 "TERM during the question: exit status"
expect_eq "$(cat "$memo_file")" "changed elsewhere" "TERM during the question: the memo file"
expect_eq "$(recovery_text)" "first typed" \
    "TERM during the question: the recovery copy"

# A folder in the file's place: reported as at start, and Save refuses.
rm -r "$recovery_dir"
printf 'first' >"$memo_file"
start_app
rm "$memo_file"
mkdir "$memo_file"
expect_bar "テキストファイルを読み込めませんでした。
$memo_file
Not a regular file"
click_bar OK
press Save
key_in_box "$(expect_box Vellon "テキストを保存できませんでした。
$memo_file
Not a regular file")" Return
[ -d "$memo_file" ] || fail "Save replaced the folder in the memo file's place"
quit_unsaved "the run with a folder in the file's place"
