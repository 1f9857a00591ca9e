#!/usr/bin/env bash
# With workspaces the window is on all of them: switching never hides it,
# and Away and the corner work on each. A window sent to another workspace
# comes to the one the user is on from the corner, shown and above, and is
# on all of them again; a window shown here is never shown again, which
# would take the focus from another program.
source "$(dirname "$0")/lib.sh"
install_app
use_workspaces 2
start_app

window_hidden() { ! window_mapped; }
on_all_workspaces() { xprop -id "$window" _NET_WM_DESKTOP | grep -q '= 4294967295$'; }
expect_above() { # expect_above WHAT
    local state
    state=$(net_wm_state "$window")
    [[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not above the others $1: $state"
}
# The corner watch ticks every second: the window is back within a tick and
# the time it takes to map it.
expect_back_from_corner() { # expect_back_from_corner WHAT
    xdotool mousemove 5 5
    wait_until 1.5 window_mapped || fail "the corner did not bring the window back $1"
    expect_eq "$(current_workspace)" 1 "the workspace the user is on, $1"
    expect_above "$1"
    xdotool mousemove 600 400
}

on_all_workspaces || fail "the window is not on all workspaces: $(xprop -id "$window" _NET_WM_DESKTOP)"
switch_workspace 1
holds_for $reaction_ms "the window stays shown on switching workspaces" window_mapped

press Away
wait_until 2 window_hidden || fail "Away did not hide the window on workspace 2"
expect_back_from_corner "after Away on workspace 2"
on_all_workspaces || fail "the window is on one workspace after Away: $(xprop -id "$window" _NET_WM_DESKTOP)"

# Shown here, the window is left alone: the other program keeps the focus.
xmessage -geometry +600+400 -name other 'another program' 2>/dev/null &
extra_pids+=($!)
wait_until 5 bash -c "xdotool search --onlyvisible --classname '^other\$' >/dev/null" || fail "no other program"
other=$(xdotool search --onlyvisible --classname '^other$' | first_line)
xdotool windowactivate --sync "$other"
xdotool mousemove 5 5
other_active() { [ "$(xdotool getactivewindow)" = "$other" ]; }
holds_for $((2 * corner_tick_ms)) "the other program stays active with the pointer in the corner" other_active
xdotool mousemove 600 400

xdotool set_desktop_for_window "$window" 0
wait_until 2 window_hidden || fail "the window sent to workspace 1 is still shown on workspace 2"
expect_back_from_corner "from workspace 1"
switch_workspace 0
holds_for $reaction_ms "the window that came back stays shown on switching workspaces" window_mapped
app_running || fail "the memo pad ended"
echo PASS
