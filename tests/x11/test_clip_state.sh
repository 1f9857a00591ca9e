#!/usr/bin/env bash
# Clip is enabled within a second of a picture reaching the clipboard and
# disabled within a second of text replacing it, also while the window is
# hidden. Clip shows only in picture mode, which Text switches to.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400
convert -size 8x8 xc:red "$work/red.png"

to_picture_mode
wait_until 1.5 clip_disabled || fail "Clip is enabled with nothing on the clipboard"
offer_picture "$work/red.png"
wait_until 1.5 clip_enabled || fail "a PNG on the clipboard did not enable Clip"
offer_text text
wait_until 1.5 clip_disabled || fail "text on the clipboard did not disable Clip"

press Away
wait_hidden Away
offer_picture "$work/red.png"
holds_for $((corner_tick_ms + 300)) "the window stays hidden for a tick of the corner watch" window_hidden
return_by_corner Away
wait_until 2 clip_shown || fail "the window came back without Clip in picture mode"
clip_enabled || fail "a picture put on the clipboard while hidden left Clip disabled"
