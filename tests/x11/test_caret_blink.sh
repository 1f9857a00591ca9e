#!/usr/bin/env bash
# The caret blinks as the desktop sets it while the user types, and holds
# still, shown, once ten seconds have passed without a key or a click.
source "$(dirname "$0")/lib.sh"
install_app
start_app
xdotool mousemove 600 400

# The start of the main memo's first line, with the caret after the typed a,
# pictured into the file NAME.png.
caret_area() { # caret_area NAME
    local pos
    pos=($(window_position "$window"))
    import -window root -crop "30x20+$((pos[0] + 3 + 50))+$((pos[1] + 3 + 2))" +repage "$work/$1.png"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
darker() { # darker A B: true when picture A is darker than B
    awk -v a="$(convert "$1" -format '%[fx:mean]' info:)" \
        -v b="$(convert "$2" -format '%[fx:mean]' info:)" 'BEGIN { exit !(a < b) }'
}

# Two pictures about 0.6 s apart that differ: the caret was on in one.
blinked() {
    caret_area first
    sleep 0.6
    caret_area second
    ! same_picture "$work/first.png" "$work/second.png"
}
# Four pictures, each less than a blink's half period after the one before,
# all alike: no blink came between them.
steady() {
    local i
    caret_area still.0
    for i in 1 2 3; do
        sleep 0.15
        caret_area "still.$i"
        same_picture "$work/still.$((i - 1)).png" "$work/still.$i.png" || return 1
    done
}

xdotool type --delay 20 'a'
wait_until 2 blinked || fail "the caret does not blink after a key"
if darker "$work/first.png" "$work/second.png"; then caret_on=first; else caret_on=second; fi

# The idle time runs from the key; the caret then stops, shown.
wait_until 15 steady || fail "the caret still blinks long after the last key"
same_picture "$work/still.3.png" "$work/$caret_on.png" || fail "the caret stopped hidden"
