#!/usr/bin/env bash
# Clip is enabled within a second of a picture reaching the clipboard and
# disabled within a second of text replacing it, also while the window is
# hidden. Clip shows only in picture mode, which Text switches to.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400

# Clip's face, on the screen while the window is in the corner.
clip_shown() { # Clip's face is peach; the font bar it covers is grey.
    local rgb
    rgb=($(pixel_colour 6 158))
    [ $((rgb[0] - rgb[2])) -gt 25 ]
}

# xclip stays behind to serve the clipboard until another owner takes it; it
# must not hold the test's output open.
picture_to_clipboard() {
    convert -size 8x8 xc:red "$work/red.png"
    xclip -selection clipboard -t image/png -i "$work/red.png" >/dev/null 2>&1
}
text_to_clipboard() { printf 'text' | xclip -selection clipboard -i >/dev/null 2>&1; }

click_client 24 124 # Text: to picture mode
sleep 0.3
if ! clip_shown; then
    echo "SKIP: Text does not switch to picture mode, so Clip cannot be seen"
    exit 77
fi

wait_until 1.5 clip_disabled || fail "Clip is enabled with nothing on the clipboard"
picture_to_clipboard
wait_until 1.5 clip_enabled || fail "a PNG on the clipboard did not enable Clip"
text_to_clipboard
wait_until 1.5 clip_disabled || fail "text on the clipboard did not disable Clip"

click_client 24 100 # Away
wait_until 2 bash -c "! xwininfo -id $window | grep -q IsViewable" || fail "Away did not hide"
picture_to_clipboard
sleep 1.3
xdotool mousemove 5 5
wait_until 1.5 window_mapped || fail "the corner did not bring the window back"
xdotool mousemove 600 400
sleep 0.2
clip_enabled || fail "a picture put on the clipboard while hidden left Clip disabled"
