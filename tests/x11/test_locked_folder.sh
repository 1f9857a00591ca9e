#!/usr/bin/env bash
# In a folder that refuses the user a new file, as one an administrator
# installed the program in, Save and G-Save write a memo file and a picture
# file of the user's own in place: the same files, with their mode, and no
# notice. A memo file the user cannot write either still gives the notice.
source "$(dirname "$0")/lib.sh"
install_app
printf 'old\r\n' >"$memo_file"
convert -size 8x8 'xc:rgb(10,200,10)' "BMP3:$picture_file"
chmod 640 "$memo_file" "$picture_file"

# Root writes anywhere: the memo pad runs as an ordinary user (nobody under
# root), beside a folder that stays root's with mode 755, or loses its write
# permission.
prepare_user
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$app_dir"
    chown 65534:65534 "$memo_file" "$picture_file"
    as_user test -x "$app_dir/vlpad" ||
        fail "nobody cannot reach $app_dir: every folder above it must be open to others"
    # The private X server runs without access control, so it takes any
    # local client; one that checks cookies would need nobody let in.
    as_user xdpyinfo >/dev/null 2>&1 || fail "the X server refuses nobody"
    make_unwritable() { chown root:root "$1" && chmod 644 "$1"; }
else
    chmod 555 "$app_dir"
    make_unwritable() { chmod 444 "$1"; }
fi

no_notice() { ! xdotool search --all --onlyvisible --pid "$app_pid" --name '^Vellon$' >/dev/null; }

expect_same_file() { # expect_same_file PATH INODE WHAT
    expect_eq "$(stat -c %i "$1")" "$2" "$3: the same file, written in place"
    expect_eq "$(stat -c %a "$1")" 640 "$3: its mode"
}

memo_inode=$(stat -c %i "$memo_file")
picture_inode=$(stat -c %i "$picture_file")
start_app_as_user
xdotool type --delay 20 'new '
press Save
printf 'new old\r\n' >"$work/expected"
wait_until 5 cmp -s "$memo_file" "$work/expected" ||
    fail "Save did not write the memo file: $(file_bytes "$memo_file")"
expect_same_file "$memo_file" "$memo_inode" "the memo file"
no_notice || fail "a notice came after a Save that went through"

clip_and_save_red_picture "$picture_file"
expect_same_file "$picture_file" "$picture_inode" "the picture file"
no_notice || fail "a notice came after a G-Save that went through"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.bmp _vl.txt vlpad " "files beside the program"
xdotool key ctrl+q
wait_app_exit
expect_eq "$app_status" 0 "exit status"

# Neither in place nor beside it: the notice, and the file as it was.
make_unwritable "$memo_file"
cp "$memo_file" "$work/before"
start_app_as_user
xdotool type --delay 20 'lost? '
press Save
box=$(message_box Vellon)
expect_eq "$(box_text "$box" | head -n 2)" "テキストを保存できませんでした。
$memo_file" "the notice of a memo file that cannot be written"
cmp -s "$memo_file" "$work/before" || fail "a memo file that cannot be written changed"
key_in_box "$box" Return
app_running || fail "the failed save ended the program"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.bmp _vl.txt vlpad " "files beside the program"
[ "$(id -u)" -eq 0 ] || chmod u+w "$app_dir"
