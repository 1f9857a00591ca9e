#!/usr/bin/env bash
# Japanese typed through a real input method, fcitx5 with mozc, reaches the
# main memo as a Japanese user types it: romaji converted with Space and
# committed with Return, the preedit shown in the memo and the candidate list
# beside the caret, and the memo saved in CP932.
source "$(dirname "$0")/lib.sh"
install_app
prepare_user
# mozc's conversion server refuses to run as root: the whole session (its
# bus, the input method, the memo pad) runs as the ordinary user, who owns
# the program's folder so that Save can write there.
[ "$(id -u)" -ne 0 ] || chown 65534:65534 "$app_dir"

# The user's input methods: the keyboard, then mozc; no popup that names the
# input method, which would stand where the candidate list is looked for.
mkdir -p "$user_home/.config/fcitx5"
cat >"$user_home/.config/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
cat >"$user_home/.config/fcitx5/config" <<'EOF'
[Behavior]
ShowInputMethodInformation=False
showInputMethodInformationWhenFocusIn=False
ShowFirstInputMethodInformation=False
EOF
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$user_home"

# mozc's server is started by the input method and outlives it: it is ended
# with the test, found by the home it was given.
stop_mozc() {
    local pid
    for pid in $(pgrep -x mozc_server); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$user_home" && kill "$pid"
    done
    return 0
}
# The shared cleanup reads the test's exit status, which stop_mozc keeps.
trap 'status=$?; set +e; stop_mozc; (exit "$status"); cleanup' EXIT

start_session_bus
# Only the input method and the memo pad are told of it: a window manager
# started so hangs when the input method restarts.
im_env=(LANG=ja_JP.UTF-8 XMODIFIERS=@im=fcitx QT_IM_MODULE=fcitx GTK_IM_MODULE=fcitx)
"${user_run[@]}" "$bus" "${im_env[@]}" fcitx5 --disable=wayland,waylandim >"$work/fcitx5.log" 2>&1 &
fcitx_pid=$!
extra_pids+=("$fcitx_pid")

fcitx_on_bus() {
    as_user "$bus" dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'
}
wait_until 30 fcitx_on_bus || fail "fcitx5 did not come on the bus: $(cat "$work/fcitx5.log")"

start_app_as_user "$bus" "${im_env[@]}"
# fcitx5-remote tells the focused input context's state: 0 none, 1 the
# keyboard, 2 the input method.
im_state() { as_user "$bus" fcitx5-remote 2>/dev/null; }
has_input_context() { [ "$(im_state)" != 0 ]; }
wait_until 10 has_input_context || fail "the memo has no input context"
as_user "$bus" fcitx5-remote -o
mozc_active() { [ "$(im_state)" = 2 ] && [ "$(as_user "$bus" fcitx5-remote -n)" = mozc ]; }
wait_until 10 mozc_active || fail "mozc did not become the input method"

# The input method's popup, once shown: its own override-redirect window.
im_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$fcitx_pid" --class '^fcitx$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id" && return 0
    done
    return 1
}
# A page of conversion candidates, taller than the few suggestions shown
# while the romaji is typed.
candidate_list_shown() {
    local id
    id=$(im_window) && [ "$(xwininfo -id "$id" | awk '/^ *Height:/ {print $2}')" -gt 200 ]
}
screen_settled() {
    import -window root "$work/settle.a.png"
    sleep 0.1
    import -window root "$work/settle.b.png"
    cmp -s <(convert "$work/settle.a.png" rgb:-) <(convert "$work/settle.b.png" rgb:-)
}

# Return commits the conversion; the second Return, with nothing left to
# convert, reaches the memo as a line break.
xdotool type --delay 30 nihongo
xdotool key --delay 30 space Return Return

# The second Space opens the candidate list, Up goes back to the first
# candidate: the preedit stands in the memo with the segment converted.
xdotool type --delay 30 kyouhaiitenkidesu
xdotool key --delay 30 space space
wait_until 10 candidate_list_shown || fail "the candidate list did not open"
xdotool key Up
wait_until 5 screen_settled || true
screens="$VLPAD_BUILD_DIR/tests/x11/screens"
mkdir -p "$screens"
screenshot "$work/input_method.png"
cp "$work/input_method.png" "$screens/input_method.png"
# Beside the caret: the list's corner lies over the main memo, just below
# the second line, not at the window's corner where a missing caret place
# would put it.
read -r memo_x memo_y < <(window_position "$window")
memo_x=$((memo_x + 3 + 48))
memo_y=$((memo_y + 3))
list=$(im_window)
read -r list_x list_y < <(xwininfo -id "$list" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
[ "$list_x" -ge "$memo_x" ] && [ "$list_x" -le $((memo_x + 200)) ] &&
    [ "$list_y" -gt $((memo_y + 20)) ] && [ "$list_y" -le $((memo_y + 80)) ] ||
    fail "the candidate list at $list_x,$list_y is not beside the caret (memo at $memo_x,$memo_y)"
# Inline: the line being converted is drawn in the memo itself, on the
# second line, where nothing has been committed yet.
darkest=$(convert "$work/input_method.png" -crop "110x14+$((memo_x + 4))+$((memo_y + 24))" \
    -colorspace gray -format '%[fx:minima]' info:)
awk -v d="$darkest" 'BEGIN { exit !(d < 0.35) }' || fail "the preedit is not shown in the memo"
xdotool key --delay 30 Return Return

# The input method's wave dash.
xdotool type --delay 30 '~'
xdotool key Return

press Save
expected='93 fa 96 7b 8c ea 0d 0a 8d a1 93 fa 82 cd 82 a2 82 a2 93 56 8b 43 82 c5 82 b7 0d 0a 81 60'
saved() { [ -f "$memo_file" ] && [ "$(file_bytes "$memo_file")" = "$expected" ]; }
wait_until 10 saved ||
    fail "the memo file holds '$(file_bytes "$memo_file" 2>/dev/null)', expected '$expected'"
