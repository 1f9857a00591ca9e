#!/usr/bin/env bash
# Bytes that decode to no character survive a start, a typed character and a
# Save: the memo file keeps its encoding and every byte but the one typed.
source "$(dirname "$0")/lib.sh"
install_app

# Each case: the memo file's bytes, then what Save writes after an x is typed
# at the start of the memo.
cases=(
    # "メ", an unassigned pair, "日", a lone lead byte before a line end, "あ"
    '\x83\x81\x85\x40\x93\xfa\x82\r\n\x82\xa0\r\n'
    'x\x83\x81\x85\x40\x93\xfa\x82\r\n\x82\xa0\r\n'
    # a lone lead byte at the very end
    'memo\r\n\x82'
    'xmemo\r\n\x82'
    # UTF-8 behind its mark: "メ", a byte that starts nothing, an emoji cut short
    '\xef\xbb\xbf\xe3\x83\xa1\xff\r\n\xf0\x9f\x98'
    '\xef\xbb\xbfx\xe3\x83\xa1\xff\r\n\xf0\x9f\x98'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    printf "${cases[i]}" >"$memo_file"
    printf "${cases[i + 1]}" >"$work/expected"
    start_app
    xdotool type --delay 20 'x'
    click_client 24 53 # Save
    wait_until 5 cmp -s "$memo_file" "$work/expected" ||
        fail "case $((i / 2 + 1)): after Save $(file_bytes "$memo_file"), expected $(file_bytes "$work/expected")"
    xdotool key ctrl+q
    wait_app_exit
    expect_eq "$app_status" 0 "case $((i / 2 + 1)): exit status"
done
