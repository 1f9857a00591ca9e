#!/usr/bin/env bash
# Bytes that decode to no character, and CP932 codes that Windows would write
# otherwise (NEC's row 13, the IBM extensions and NEC's selection of them),
# survive a start, a typed character and a Save: the memo file keeps its
# encoding and every byte but the one typed.
source "$(dirname "$0")/lib.sh"
install_app

# Starts the memo pad on a memo file, lets EDIT change the memo and saves;
# the memo file must then hold EXPECTED.
save_after() { # save_after WHAT FILE EDIT EXPECTED
    printf "$2" >"$memo_file"
    printf "$4" >"$work/expected"
    start_app
    $3
    press Save
    wait_until 5 cmp -s "$memo_file" "$work/expected" ||
        fail "$1: after Save $(file_bytes "$memo_file"), expected $(file_bytes "$work/expected")"
    xdotool key ctrl+q
    wait_app_exit
    expect_eq "$app_status" 0 "$1: exit status"
}

type_x() { xdotool type --delay 20 x; }

save_after "an unassigned pair and a lone lead byte before a line end" \
    '\x83\x81\x85\x40\x93\xfa\x82\r\n\x82\xa0\r\n' type_x \
    'x\x83\x81\x85\x40\x93\xfa\x82\r\n\x82\xa0\r\n'
save_after "a lone lead byte at the very end" 'memo\r\n\x82' type_x 'xmemo\r\n\x82'
save_after "codes that Windows writes otherwise" \
    '\xed\x40\xee\xf9\r\n\x87\x90\xfa\x4a\xee\xef' type_x \
    'x\xed\x40\xee\xf9\r\n\x87\x90\xfa\x4a\xee\xef'
# A character held in two forms is written in the one held more often.
save_after "the not sign in two forms" '\xfa\x54\x81\xca\xfa\x54' type_x 'x\xfa\x54\xfa\x54\xfa\x54'
save_after "UTF-8 with a byte that starts nothing and an emoji cut short" \
    '\xef\xbb\xbf\xe3\x83\xa1\xff\r\n\xf0\x9f\x98' type_x \
    '\xef\xbb\xbfx\xe3\x83\xa1\xff\r\n\xf0\x9f\x98'

# An emoji, which CP932 cannot hold, turns a CP932 memo into UTF-8; the
# stray bytes are still written as themselves. It comes from the clipboard,
# as xdotool's typing of a character outside the keyboard map races with
# the memo pad reading the changed map.
paste_emoji() {
    printf '\xf0\x9f\x98\x80' | xclip -quiet -selection clipboard -t UTF8_STRING -i >/dev/null 2>&1 &
    extra_pids+=($!)
    wait_until 5 bash -c "xclip -selection clipboard -o 2>/dev/null | grep -q ." ||
        fail "xclip did not offer the emoji"
    xdotool key ctrl+v
}
save_after "an emoji put into a CP932 memo with stray bytes" \
    '\x83\x81\x85\x40\x93\xfa\x82\r\n' paste_emoji \
    '\xef\xbb\xbf\xf0\x9f\x98\x80\xe3\x83\xa1\x85\x40\xe6\x97\xa5\x82\r\n'
