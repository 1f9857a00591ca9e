#!/usr/bin/env bash
# A save cut short by a file size limit (as on a full disk) says so, leaves
# the old memo file byte for byte, leaves no temporary file behind and keeps
# the program running; once there is room again, the next save goes through.
source "$(dirname "$0")/lib.sh"
install_app
head -c 150000 /dev/zero | tr '\0' 'a' >"$memo_file"
cp "$memo_file" "$work/old"

start_app
prlimit --pid "$app_pid" --fsize=65536:
xdotool type --delay 20 'x'
click_client 24 53 # Save
message_box Vellon >/dev/null
cmp -s "$memo_file" "$work/old" || fail "the old memo file changed"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.txt share vlpad " "files beside the program"
answer_box Vellon Return
app_running || fail "the failed save ended the program"

prlimit --pid "$app_pid" --fsize=unlimited:
click_client 24 53 # Save
wait_until 5 bash -c "[ \$(stat -c %s '$memo_file') -eq 150001 ]" || fail "the later save did not go through"
expect_eq "$(head -c 1 "$memo_file")" "x" "the saved memo"

# The same for G-Save: a picture larger than the limit leaves the old
# picture file whole.
convert -size 8x8 'xc:rgb(10,200,10)' "BMP3:$picture_file"
cp "$picture_file" "$work/old.bmp"
convert -size 200x200 plasma:fractal "$work/big.png"
xclip -quiet -selection clipboard -t image/png -i "$work/big.png" >/dev/null 2>&1 &
extra_pids+=($!)
wait_until 5 bash -c "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png" ||
    fail "xclip did not offer the picture"
click_client 24 124 # Text / Bmp
click_client 24 148 # Clip
sleep 0.5
prlimit --pid "$app_pid" --fsize=65536:
click_client 24 172 # G-Save
message_box Vellon >/dev/null
cmp -s "$picture_file" "$work/old.bmp" || fail "the old picture file changed"
expect_eq "$(ls -A "$app_dir" | tr '\n' ' ')" "_vl.bmp _vl.txt share vlpad " "files beside the program"
answer_box Vellon Return
prlimit --pid "$app_pid" --fsize=unlimited:
click_client 24 172 # G-Save
wait_until 5 bash -c "[ \$(identify -format %w '$picture_file' 2>/dev/null) = 200 ]" ||
    fail "the later G-Save did not go through"
