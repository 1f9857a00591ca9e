#!/usr/bin/env bash
# The size bar's arrows give the window the outer sizes of the size steps;
# the font bar's arrow and trough set the memo font size. End stores both,
# and the next start applies them.
source "$(dirname "$0")/lib.sh"
install_app

size_is() { [ "$(window_size "$window")" = "$1" ]; }
expect_size() { # expect_size "W H" WHAT
    wait_until 5 size_is "$1" || fail "$2: $(window_size "$window"), expected $1"
}

# The width in pixels of the text in the main memo's first line: the dark
# pixels of a strip inside the memo, left of its scroll bar at size step 1.
# The caret, which blinks while the user types, stands lines below the strip.
type_line() {
    xdotool type --delay 20 'MMMMMM'
    xdotool key Return Return Return
}
text_width() {
    import -window root png:- | convert - -crop 170x40+$((3 + 51))+$((3 + 2)) +repage \
        -colorspace Gray -threshold 50% -trim -format '%w' info:
}
# The text width once the memo is drawn: the same on two looks in a row.
drawn_width=""
width_settles() {
    local last=$drawn_width
    drawn_width=$(text_width)
    [ "$drawn_width" = "$last" ]
}
settled_text_width() {
    drawn_width=""
    wait_until 5 width_settles || fail "the memo's text keeps changing its width"
    echo "$drawn_width"
}

start_app
expect_size "253 190" "a first start"
type_line
default_width=$(settled_text_width)

for expected in "507 380" "760 570" "1013 760"; do
    press size-right
    expect_size "$expected" "right arrow towards $expected"
done
press size-right
holds_for $reaction_ms "the right arrow at the last step keeps the size 1013 760" size_is "1013 760"
press size-left
expect_size "760 570" "left arrow back to step 3"

press font-right # 9 -> 10
for _ in 1 2 3; do
    press font-trough-right # 3 points a click
    sleep 0.2
done
chosen_width=$(settled_text_width)
[ "$chosen_width" -gt $((default_width * 3 / 2)) ] ||
    fail "font size not applied: text $chosen_width px wide, $default_width px at the default"

press End
answer_box Vellon "テキストを保存しますか？" alt+n
wait_app_exit
grep -qx 'size=3' "$settings_file" || fail "size step not stored: $(cat "$settings_file")"
grep -qx 'font=19' "$settings_file" || fail "font size not stored: $(cat "$settings_file")"

start_app
expect_size "760 570" "size step 3 at the next start"
type_line
width=$(settled_text_width)
expect_eq "$width" "$chosen_width" "text width in pixels with the stored font size at start"

# A stored size step of 2, the size bar's value when the window is made,
# gives step 2's size all the same.
press End
answer_box Vellon "テキストを保存しますか？" alt+n
wait_app_exit
printf '[vl]\nsize=2\nfont=9\n' >"$settings_file"
start_app
expect_size "507 380" "size step 2 stored"
