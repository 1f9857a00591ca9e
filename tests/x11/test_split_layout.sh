#!/usr/bin/env bash
# The split bar puts the sub memo (grey) beside, then below the main memo
# (white), and hides it again; a size step keeps the split.
source "$(dirname "$0")/lib.sh"
install_app

white="255 255 255"
grey="224 224 224"

# Waits until every "X Y COLOUR" triple holds.
expect_colours() { # expect_colours WHAT X Y R G B [X Y R G B ...]
    local what=$1
    shift
    local points=("$@")
    colours_hold() {
        local i
        for ((i = 0; i < ${#points[@]}; i += 5)); do
            [ "$(client_colour "${points[i]}" "${points[i + 1]}")" = \
                "${points[i + 2]} ${points[i + 3]} ${points[i + 4]}" ] || return 1
        done
    }
    wait_until 5 colours_hold || {
        local i report=""
        for ((i = 0; i < ${#points[@]}; i += 5)); do
            report+=" (${points[i]},${points[i + 1]})=$(client_colour "${points[i]}" "${points[i + 1]}" | tr ' ' ,)"
        done
        fail "$what:$report"
    }
}

start_app
# Size step 1: the client area is 247 x 184 pixels, the memos begin at x 48.
expect_eq "$(window_size "$window")" "253 190" "window at size step 1"
expect_colours "single" 70 60 $white 200 150 $white

press split-right
# Main memo 48..146, sub memo 148..246, both the full height.
expect_colours "side by side" 70 60 $white 120 150 $white 155 60 $grey 200 150 $grey

press split-right
# Main memo rows 0..91, sub memo rows 92..183, both the full width.
expect_colours "stacked" 100 40 $white 200 40 $white 100 100 $grey 200 150 $grey

press size-right # size step 2
wait_until 5 bash -c "[ \"\$(xdotool getwindowgeometry --shell $window | grep -c -e WIDTH=507 -e HEIGHT=380)\" = 2 ]" ||
    fail "size step 2: $(window_size "$window")"
# Client 501 x 374: main memo rows 0..186, sub memo rows 187..373.
expect_colours "stacked at size step 2" 100 100 $white 400 100 $white 100 250 $grey 400 300 $grey

press split-left # twice: back to single
press split-left
expect_colours "single again" 100 100 $white 100 250 $white 400 300 $white 300 40 $white
