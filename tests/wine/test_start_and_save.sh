#!/usr/bin/env bash
# Unpacked from the zip into any folder, the program opens at the screen's
# top-left corner, without a caption or a task bar button, above the other
# windows, and reads the memo file beside itself. Japanese text and Save give
# the bytes that the Linux build writes for the same text: the wave dash, the
# backslash and the yen sign as Windows' code page 932 has them.
source "$(dirname "$0")/lib.sh"
install_app
printf '\x83\x81\x83\x82\r\n' >"$memo_file" # "メモ" and a line end

start_app
expect_corner_window "$window"

# Typed after the memo's text (Ctrl+End), then saved.
text='メモ帳〜ー\¥テスト'
expected=83818382"0d0a$(printf %s "$text" | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -d ' \n')"
[[ $expected == *8160*5c*5c* ]] || fail "glibc's CP932 changed: $expected"
saved() { [ "$(od -An -tx1 "$1" | tr -d ' \n')" = "$expected" ]; }

xdotool key ctrl+End
paste_text "$text"
press Save
wait_until 5 saved "$memo_file" || fail "the memo file after Save: $(file_bytes "$memo_file")"
app_running || fail "Save ended the program"
kill -9 "$app_pid"

# The Linux build, given the same memo file and the same text.
linux_dir="$work/linux/bin"
cmake --install "$VLPAD_BUILD_DIR" --prefix "$work/linux" >/dev/null
printf '\x83\x81\x83\x82\r\n' >"$linux_dir/_vl.txt"
linux_app=yes
"$linux_dir/vlpad" >"$work/linux.log" 2>&1 &
app_pid=$!
await_window
xdotool key ctrl+End
paste_text "$text"
press Save
wait_until 5 saved "$linux_dir/_vl.txt" ||
    fail "the Linux build wrote $(file_bytes "$linux_dir/_vl.txt") for what the Windows build wrote as $(file_bytes "$memo_file")"
