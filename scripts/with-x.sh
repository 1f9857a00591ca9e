#!/usr/bin/env bash
# Runs a command on a private X server: Xvfb with the openbox window manager.
# Usage: scripts/with-x.sh COMMAND [ARG...]; DISPLAY is set for the command.
set -euo pipefail

# The server picks a free display itself and tells it through a pipe, so
# several of these can start at once.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "with-x: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
display=":$(head -n 1 "$display_file")"
rm -f "$display_file"
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY="$display"
x_answers=""
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && { x_answers=yes; break; }
    sleep 0.05
done
[ -n "$x_answers" ] || { echo "with-x: the X server on $display does not answer" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# openbox is ready once it has claimed the screen for EWMH.
wm_ready=""
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { wm_ready=yes; break; }
    sleep 0.05
done
[ -n "$wm_ready" ] || { echo "with-x: openbox did not start on $display" >&2; exit 1; }

"$@"
