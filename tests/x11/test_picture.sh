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

# Puts a PNG on the clipboard; xclip serves it until another owner takes it.
offer_picture() { # offer_picture FILE
    xclip -quiet -selection clipboard -t image/png -i "$1" >/dev/null 2>&1 &
    extra_pids+=($!)
    wait_until 5 bash -c "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png" ||
        fail "xclip did not offer $1"
}

# Screen pixels, the window being at (0, 0) with its 3-pixel frame: the
# pane's first pixel at client (48, 0), the red picture's last at (87, 29).
pane_first="51 3"
red_last="90 32"
pixel_is() { [ "$(pixel_colour "$1" "$2")" = "$3" ]; }
pixel_is_not() { ! pixel_is "$@"; }
wait_colour() { # wait_colour X Y COLOUR WHAT
    wait_until 5 pixel_is "$1" "$2" "$3" ||
        fail "$4: pixel ($1, $2) is $(pixel_colour "$1" "$2"), expected $3"
}

start_app
expect_eq "$(window_position "$window")" "0 0" "window place"
offer_picture "$work/red.png"
click_client 24 124 # Check1: to "Bmp"
click_client 24 148 # Clip
wait_colour $pane_first "$red" "the clipboard picture in the pane"
wait_colour $red_last "$red" "the clipboard picture's last pixel"
pixel_is_not 91 3 "$red" || fail "the pane is wider than its picture"
[ ! -e "$picture_file" ] || fail "Clip wrote the picture file"

click_client 24 172 # G-Save
wait_until 5 test -s "$picture_file" || fail "G-Save wrote no picture file"
expect_eq "$(identify -format '%w %h' "$picture_file")" "40 30" "the saved picture's size"
expect_eq "$(od -An -c -N2 "$picture_file" | tr -d ' ')" "BM" "a bitmap file"
expect_eq "$(od -An -tu4 -j14 -N4 "$picture_file" | tr -d ' ')" "40" "header size"
expect_eq "$(od -An -tu2 -j28 -N2 "$picture_file" | tr -d ' ')" "24" "bits a pixel"
expect_eq "$(od -An -tu4 -j30 -N4 "$picture_file" | tr -d ' ')" "0" "compression"
expect_eq "$(convert "$picture_file" -format '%[pixel:p{39,29}]' info:)" \
    "srgb(${red// /,})" "the saved picture's colour"

offer_picture "$work/blue.png"
click_client 24 148 # Clip
wait_colour $pane_first "$blue" "the second clipboard picture"
pixel_is_not $red_last "$red" || fail "the pane kept the first picture's size"

click_client 50 2 # on the picture: reload from the file
wait_colour $pane_first "$red" "the saved picture after the reload"
wait_colour $red_last "$red" "the saved picture's last pixel after the reload"

click_client 24 124 # Check1: back to "Text"
wait_until 5 pixel_is_not 70 20 "$red" || fail "the pane shows in text mode"
app_running || fail "the memo pad ended"
