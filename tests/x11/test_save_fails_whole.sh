#!/usr/bin/env bash
# A save cut short by a file size limit (as on a full disk) says so, leaves
# the old memo file byte for byte, leaves no temporary file behind and keeps
# the program running; once there is room again, the next save goes through.
source "$(dirname "$0")/lib.sh"
install_app
head -c 150000 /dev/zero | tr '\0' 'a' >"$memo_file"
cp "$memo_file" "$work/old"
# The picture file is there from the start: one that another program makes
# while the memo pad runs is asked about before G-Save writes over it.
convert -size 8x8 'xc:rgb(10,200,10)' "BMP3:$picture_file"
cp "$picture_file" "$work/old.bmp"
# What the system says of a write beyond the size limit.
too_large="File too large"

start_app
prlimit --pid "$app_pid" --fsize=65536:
xdotool type --delay 20 'x'
press Save
box=$(expect_box Vellon "テキストを保存できませんでした。
$memo_file
$too_large")
cmp -s "$memo_file" "$work/old" || fail "the old memo file changed"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.bmp _vl.txt vlpad " "files beside the program"
key_in_box "$box" Return
app_running || fail "the failed save ended the program"

prlimit --pid "$app_pid" --fsize=unlimited:
press Save
wait_until 5 bash -c "[ \$(stat -c %s '$memo_file') -eq 150001 ]" || fail "the later save did not go through"
expect_eq "$(head -c 1 "$memo_file")" "x" "the saved memo"

# The same for G-Save: a picture larger than the limit leaves the old
# picture file whole.
convert -size 200x200 'xc:rgb(200,30,40)' "$work/big.png"
offer_picture "$work/big.png"
to_picture_mode
wait_clip_enabled "a PNG"
press Clip
pane_shows_big() { [ "$(pane_colour 150 150)" = "200 30 40" ]; }
wait_until 5 pane_shows_big || fail "Clip did not bring the picture: $(pane_colour 150 150) in the pane"
prlimit --pid "$app_pid" --fsize=65536:
press G-Save
box=$(expect_box Vellon "画像を保存できませんでした。
$picture_file
$too_large")
cmp -s "$picture_file" "$work/old.bmp" || fail "the old picture file changed"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.bmp _vl.txt vlpad " "files beside the program"
key_in_box "$box" Return
prlimit --pid "$app_pid" --fsize=unlimited:
press G-Save
wait_until 5 bash -c "[ \$(identify -format %w '$picture_file' 2>/dev/null) = 200 ]" ||
    fail "the later G-Save did not go through"
