#!/usr/bin/env bash
# With a PNG on the clipboard, picture mode, Clip and G-Save give a 24-bit
# BMP of the picture's size, and its colours show at the pane's place; after
# Clip of another picture, a click on the picture brings the saved one back.
source "$(dirname "$0")/lib.sh"
install_app
red="200 30 40"
blue="20 90 220"
convert -size 40x30 "xc:rgb(${red// /,})" "$work/red.png"
convert -size 20x10 "xc:rgb(${blue// /,})" "$work/blue.png"

# The pane's pixels: its first, and the red picture's last at (39, 29).
pane_first="0 0"
red_last="39 29"
pane_is_not() { ! pane_is "$@"; }
wait_colour() { # wait_colour X Y COLOUR WHAT
    wait_until 5 pane_is "$1" "$2" "$3" ||
        fail "$4: the pane's pixel ($1, $2) is $(pane_colour "$1" "$2"), expected $3"
}

start_app
expect_eq "$(window_position "$window")" "0 0" "window place"
offer_picture "$work/red.png"
to_picture_mode
wait_clip_enabled "a PNG"
press Clip
wait_colour $pane_first "$red" "the clipboard picture in the pane"
wait_colour $red_last "$red" "the clipboard picture's last pixel"
pane_is_not 40 0 "$red" || fail "the pane is wider than its picture"
[ ! -e "$picture_file" ] || fail "Clip wrote the picture file"

press G-Save
wait_until 5 test -s "$picture_file" || fail "G-Save wrote no picture file"
expect_eq "$(identify -format '%w %h' "$picture_file")" "40 30" "the saved picture's size"
expect_eq "$(od -An -c -N2 "$picture_file" | tr -d ' ')" "BM" "a bitmap file"
expect_eq "$(od -An -tu4 -j14 -N4 "$picture_file" | tr -d ' ')" "40" "header size"
expect_eq "$(od -An -tu2 -j28 -N2 "$picture_file" | tr -d ' ')" "24" "bits a pixel"
expect_eq "$(od -An -tu4 -j30 -N4 "$picture_file" | tr -d ' ')" "0" "compression"
expect_eq "$(convert "$picture_file" -format '%[pixel:p{39,29}]' info:)" \
    "srgb(${red// /,})" "the saved picture's colour"

offer_picture "$work/blue.png"
press Clip
wait_colour $pane_first "$blue" "the second clipboard picture"
pane_is_not $red_last "$red" || fail "the pane kept the first picture's size"

click_client 50 2 # on the picture: reload from the file
wait_colour $pane_first "$red" "the saved picture after the reload"
wait_colour $red_last "$red" "the saved picture's last pixel after the reload"

to_text_mode
wait_until 5 pane_is_not 19 17 "$red" || fail "the pane shows in text mode"
app_running || fail "the memo pad ended"
