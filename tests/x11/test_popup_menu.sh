#!/usr/bin/env bash
# Menu opens the popup menu with its top-left corner at the pointer, whether
# the button is clicked or pressed from the keyboard; Escape closes the menu
# and runs nothing. About hides the window while its box is open.
source "$(dirname "$0")/lib.sh"
install_app
printf 'memo' >"$memo_file"

pointer() { xdotool getmouselocation --shell | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'; }
menu_closed() { ! menu_window >/dev/null; }

start_app
press Menu
wait_until 5 menu_window >/dev/null || fail "Menu did not open the popup menu"
expect_eq "$(window_position "$(menu_window)")" "$(pointer)" "menu corner after a click"
expect_eq "$(pointer)" "27 33" "pointer on the Menu button"
xdotool key Escape
wait_until 5 menu_closed || fail "Escape did not close the menu"

# The click left the keyboard focus in the memo. Shift+Tab goes back from
# the main memo to Menu, the last of the tab order, and Space presses it.
xdotool key shift+Tab
xdotool mousemove 180 140
xdotool key space
wait_until 5 menu_window >/dev/null || fail "Space on Menu did not open the popup menu"
expect_eq "$(window_position "$(menu_window)")" "180 140" "menu corner after Space"
xdotool key Escape
wait_until 5 menu_closed || fail "Escape did not close the menu"
window_mapped || fail "dismissing the menu hid the window"

choose_menu_entry 9 # About
about=$(message_box 'ばーじょん')
window_mapped && fail "the window stays shown behind the About box"
# Five lines: the name and version, an empty line, the author and the web
# page after their heads and ideographic spaces, and the years.
mapfile -t lines < <(box_text "$about")
expect_eq "${#lines[@]}" 5 "lines of the About box"
expect_eq "${lines[0]}" "Vellon VER 1.01a" "the About box's first line"
expect_eq "${lines[1]}" "" "the About box's second line"
[[ ${lines[2]} == "制作　 　"?* ]] || fail "the About box's author line: '${lines[2]}'"
[[ ${lines[3]} == "最新版　"?* ]] || fail "the About box's web line: '${lines[3]}'"
[ -n "${lines[4]}" ] || fail "the About box's last line is empty"
key_in_box "$about" Return
wait_until 5 window_mapped || fail "the window did not come back after About"
app_running || fail "the menu ended the program"
expect_eq "$(cat "$memo_file")" "memo" "memo file"
