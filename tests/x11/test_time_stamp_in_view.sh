#!/usr/bin/env bash
# In a memo longer than the window, the time stamp lands below the lines in
# view: the view follows it to the memo's end, where Ctrl+End would take it,
# and the caret waits after it.
source "$(dirname "$0")/lib.sh"
install_app
for i in $(seq 300); do printf 'line %d\r\n' "$i"; done >"$memo_file"

# The main memo's vertical scroll bar between its arrows, at size step 1.
scroll_bar() { # scroll_bar FILE
    local pos
    pos=($(window_position "$window"))
    import -window root -crop "8x120+$((pos[0] + 3 + 233))+$((pos[1] + 3 + 25))" +repage "$1"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
bar_moved() { scroll_bar "$work/now.png" && ! same_picture "$work/top.png" "$work/now.png"; }
bar_as_stamped() { scroll_bar "$work/end.png" && same_picture "$work/stamped.png" "$work/end.png"; }

start_app
scroll_bar "$work/top.png"
choose_menu_entry 1 # 現在時刻の入力
wait_until 5 bar_moved || fail "the view stayed at the memo's top after the stamp"
xdotool type --delay 20 'Z'
scroll_bar "$work/stamped.png"
xdotool key ctrl+End
holds_for $reaction_ms "the view stays where the stamp put it, at the memo's end, on Ctrl+End" bar_as_stamped

press Save
wait_until 5 bash -c "grep -q Z '$memo_file'" || fail "Z not saved: $(tail -c 40 "$memo_file" | od -c)"
last_line=$(tail -n 1 "$memo_file")
[[ $last_line =~ ^[0-9].*[0-9]Z$ ]] || fail "Z typed after the stamp does not end the memo: '$last_line'"
expect_eq "$(head -n 300 "$memo_file" | tail -n 1)" $'line 300\r' "the memo's last line before the stamp"
