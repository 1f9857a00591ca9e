#!/usr/bin/env bash
# A picture put on the clipboard (by an X11 program: Wine hands it on as a
# Windows picture) enables Clip within a tick; Clip shows it in the pane and
# G-Save writes it beside the program as a 24-bit BMP. Text on the clipboard
# disables Clip again.
source "$(dirname "$0")/lib.sh"
install_app
red="200 30 40"
convert -size 40x30 "xc:rgb(${red// /,})" "$work/red.png"

start_app
to_picture_mode
offer_text "no picture"
wait_clip_disabled "text"
offer_picture "$work/red.png"
wait_clip_enabled "a PNG"
press Clip
wait_until 5 pane_is 0 0 "$red" || fail "the pane's first pixel is $(pane_colour 0 0), expected $red"
wait_until 5 pane_is 39 29 "$red" || fail "the pane's pixel (39, 29) is $(pane_colour 39 29), expected $red"

press G-Save
wait_until 5 test -s "$picture_file" || fail "G-Save wrote no picture file beside the program"
expect_eq "$(identify -format '%w %h' "$picture_file")" "40 30" "the saved picture's size"
expect_eq "$(od -An -tu2 -j28 -N2 "$picture_file" | tr -d ' ')" "24" "bits a pixel"
expect_eq "$(convert "$picture_file" -format '%[pixel:p{39,29}]' info:)" "srgb(${red// /,})" \
    "the saved picture's colour"

offer_text "no picture again"
wait_clip_disabled "text after a picture"
app_running || fail "the memo pad ended"
