#!/usr/bin/env bash
# A bar or a button says what it is for in a tooltip once the pointer rests
# on it; a key typed into the memo hides it, and none opens while the user
# types with the pointer resting on the column.
source "$(dirname "$0")/lib.sh"
install_app
start_app

# The program's shown window of the tooltip type.
tooltip_window() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" 2>/dev/null); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
tooltip_shown() { tooltip_window >/dev/null; }
no_tooltip() { ! tooltip_shown; }

read -r x y <<<"$(control_on_screen font-right)"
xdotool mousemove "$x" "$y"
wait_until 5 tooltip_shown || fail "no tooltip on the font bar"
screenshot "$work/tooltip.png"
# A line of text, below the pointer.
tip=$(tooltip_window)
eval "$(xdotool getwindowgeometry --shell "$tip")"
[ "$WIDTH" -gt 100 ] && [ "$Y" -gt "$y" ] || fail "the tooltip is ${WIDTH}x$HEIGHT at $X,$Y"
xdotool type --delay 40 'ab'
wait_until 2 no_tooltip || fail "typing left the tooltip shown"

# The pointer brought onto the size bar while typing goes on: no tooltip.
xdotool type --delay 40 "$(printf 'x%.0s' $(seq 60))" &
typist=$!
extra_pids+=("$typist")
sleep 0.2
read -r x y <<<"$(control_on_screen size-right)"
xdotool mousemove "$x" "$y"
holds_for 1500 "no tooltip while typing" no_tooltip
wait "$typist"
# Once the typing has stopped, a move of the pointer brings it.
xdotool mousemove_relative 1 0
wait_until 5 tooltip_shown || fail "no tooltip on the size bar after the typing"
wait_memo "ab$(printf 'x%.0s' $(seq 60))" "the typed text"
echo "PASS"
