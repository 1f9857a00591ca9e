#!/usr/bin/env bash
# Under a Japanese locale the texts that come from the platform speak
# Japanese: Qt's context menus in the memos, and the reasons in the notices
# of a failed save, from Qt's catalogue or from the system's.
source "$(dirname "$0")/lib.sh"
install_app
prepare_user
# No memo file, and neither the program's folder nor the user's data folder,
# where the memo pad then keeps it, takes a new file (both stay root's or
# lose their write permission): the memo file cannot be made.
memo_dir="$user_home/.local/share/vlpad"
memo_file="$memo_dir/_vl.txt"
mkdir -p "$memo_dir"
[ "$(id -u)" -eq 0 ] || chmod a-w "$app_dir" "$memo_dir"
start_session_bus
start_app_as_user "$bus" LANG=ja_JP.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=

# Qt's Japanese catalogue is in the program (the in-process tests read the
# menus' entries from it), and a right click opens the menu that shows them.
grep -q '/qtbase_ja\.qm$' "/proc/$app_pid/maps" || fail "Qt's Japanese translations are not loaded"
click_client 120 60 3
wait_until 5 menu_window >/dev/null || fail "the memo's context menu did not open"
screens="$VLPAD_BUILD_DIR/tests/x11/screens"
mkdir -p "$screens"
screenshot "$work/context_menu.png"
cp "$work/context_menu.png" "$screens/japanese_context_menu.png"
xdotool key Escape
menu_closed() { ! menu_window >/dev/null; }
wait_until 5 menu_closed || fail "the context menu did not close"

# Each notice names the failure and the file, then the reason: for a folder
# that refuses the new file Qt's own words, for a size limit the system's.
expect_reason() { # expect_reason REASON
    local box
    box=$(message_box Vellon)
    expect_eq "$(box_text "$box")" "テキストを保存できませんでした。
$memo_file
$1" "the notice of a failed save"
    key_in_box "$box" Return
}
xdotool type --delay 20 'new '
press Save
expect_reason '許可されていません'

if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$memo_dir"
else
    chmod u+w "$memo_dir"
fi
# A memo larger than the limit, which still lets the suite's box probe write
# down the notice.
offer_text "$(head -c 20000 /dev/zero | tr '\0' x)"
click_client 120 60
xdotool key ctrl+v
as_user prlimit --pid "$app_pid" --fsize=4096:
press Save
expect_reason 'ファイルが大きすぎます'
app_running || fail "the failed saves ended the program"
[ ! -e "$memo_file" ] || fail "a failed save left a memo file: $(file_bytes "$memo_file")"
[ "$(id -u)" -eq 0 ] || chmod u+w "$app_dir"
