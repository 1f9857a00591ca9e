#!/usr/bin/env bash
# On the real X server each face of the button column shows its back colour,
# solid: near the face's edges and over most of its middle, where the
# caption stands, raised, pressed and checked. Pressing or checking turns the
# bevel's left edge from light to dark. The three bars show a thumb in a
# trough of another shade.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400

# A point of the client area on the screen.
screen_x() { echo $((origin[0] + 3 + $1)); }
screen_y() { echo $((origin[1] + 3 + $1)); }

# check_face WHAT TOP HEIGHT "R G B": the face whose client rows begin at TOP.
check_face() {
    local what=$1 top=$2 height=$3 colour=$4 x y got
    for x in 3 24 45; do
        for y in 3 $((height - 4)); do
            got=$(pixel_colour "$(screen_x "$x")" "$(screen_y $((top + y)))")
            colour_near "$got" "$colour" 6 || fail "$what at ($x, $y): $got, expected $colour"
        done
    done
    got=$(area_colour "$(screen_x 6)" "$(screen_y $((top + 6)))" 37 $((height - 12)))
    colour_near "$got" "$colour" 6 || fail "$what, the middle: mostly $got, expected $colour"
}
# The grey of the bevel's left edge, halfway down a face.
left_edge() { colour_grey "$(pixel_colour "$(screen_x 0)" "$(screen_y $(($1 + $2 / 2)))")"; }

origin=($(window_position "$window"))
check_face Menu 18 25 "255 255 192"
check_face Save 42 23 "192 192 255"
check_face End 64 25 "255 192 255"
check_face Away 88 25 "192 255 255"
check_face Text 112 25 "192 255 192"
raised=$(left_edge 112 25)
[ "$raised" -gt 200 ] || fail "the raised Text's left edge is not light: grey $raised"

# Held down, Save stays solid and its bevel turns.
xdotool mousemove "$(screen_x 24)" "$(screen_y 53)" mousedown 1
sleep 0.3
check_face "Save held down" 42 23 "192 192 255"
pressed=$(left_edge 42 23)
xdotool mouseup 1
xdotool mousemove 600 400
[ "$pressed" -lt $((raised - 64)) ] || fail "Save held down looks raised: left edge grey $pressed"

# In picture mode the checked toggle stays pressed; Clip and G-Save show.
press Text/Bmp
xdotool mousemove 600 400
toggle_sunken() { [ "$(left_edge 112 25)" -lt $((raised - 64)) ]; }
wait_until 5 toggle_sunken ||
    fail "the checked Bmp looks raised: left edge grey $(left_edge 112 25)"
check_face "Bmp (checked)" 112 25 "192 255 192"
check_face Clip 136 25 "255 224 192"
check_face G-Save 160 25 "255 224 192"
press Text/Bmp
xdotool mousemove 600 400
wait_until 5 eval '! toggle_sunken' || fail "Text did not come back raised"
check_face "Text again" 112 25 "192 255 192"

# Each bar at its lowest value: the thumb right of the left arrow, the
# trough beyond it.
for bar in "font 136" "size 152" "split 168"; do
    set -- $bar
    middle=$(($2 + 8))
    thumb=$(colour_grey "$(pixel_colour "$(screen_x 20)" "$(screen_y "$middle")")")
    trough=$(colour_grey "$(area_colour "$(screen_x 25)" "$(screen_y $((middle - 3)))" 7 7)")
    difference=$((thumb > trough ? thumb - trough : trough - thumb))
    [ "$difference" -ge 24 ] || fail "the $1 bar's thumb (grey $thumb) is lost in its trough (grey $trough)"
done
