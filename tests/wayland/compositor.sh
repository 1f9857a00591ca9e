# Shared steps of the tests that drive the installed memo pad through
# XWayland on a Wayland compositor, VLPAD_COMPOSITOR (kwin, weston or sway). The
# compositor runs in a window of an X server of the test's own, the outer
# one, whose pointer and keyboard xdotool moves and presses: the compositor
# takes them as a person's, so XWayland learns where the pointer is only as
# it does on a desktop. Each test sources this file; once start_compositor
# has run, DISPLAY is XWayland's and the memo pad starts on it as on a
# Wayland session.
source "$(dirname "$0")/../x11/lib.sh"
: "${VLPAD_COMPOSITOR:?kwin, weston or sway}"

outer_display=""
# The compositor's own processes, stopped in this order when the test ends;
# the outer X server goes last.
compositor_pids=()
outer_pid=""

# xdotool on the outer X server: the person at the pointer and the keyboard.
person() { DISPLAY="$outer_display" xdotool "$@"; }

# Whether process PID has ended (a child that ended stays a zombie until
# waited for).
process_ended() { # process_ended PID
    [ ! -e "/proc/$1" ] || awk '{ exit !($3 == "Z") }' "/proc/$1/stat" 2>/dev/null
}

stop_process() { # stop_process PID
    kill "$1" 2>/dev/null || return 0
    wait_until 10 process_ended "$1" || kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

stop_compositor() {
    local pid
    [ -z "$app_pid" ] || ! kill -0 "$app_pid" 2>/dev/null || kill -9 "$app_pid" 2>/dev/null || true
    for pid in "${compositor_pids[@]:-}" "$outer_pid"; do
        [ -z "$pid" ] || stop_process "$pid"
    done
}
# cleanup reads the test's exit status from $?, so it is handed on.
trap 'status=$?; set +e; stop_compositor; (exit $status); cleanup' EXIT

# KWin as Plasma's Wayland session runs it, drawing with QPainter. The
# installed program carries a file capability that an unprivileged
# container cannot exec, so a plain copy runs.
start_kwin() {
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    compositor_pids+=($!)
    wait_until 10 test -s "$work/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus") KWIN_COMPOSE=Q DISPLAY="$outer_display" \
        "$work/kwin_wayland" --x11-display "$outer_display" --socket wayland-vlpad \
        --width 1024 --height 768 --xwayland "$work/report-display" >"$work/compositor.log" 2>&1 &
    # Ahead of the bus, which it uses until it ends.
    compositor_pids=($! "${compositor_pids[@]}")
}

# weston with its X11 back end, its desktop shell and XWayland.
start_weston() {
    cat >"$work/weston.ini" <<INI
[core]
xwayland=true
idle-time=0

[shell]
locking=false
# The README's setting: a panel at the top covers the corner.
panel-position=bottom

[autolaunch]
path=$work/report-display
INI
    DISPLAY="$outer_display" weston --backend=x11-backend.so --width=1024 --height=768 \
        --socket=wayland-vlpad --config="$work/weston.ini" --log="$work/compositor.log" \
        >"$work/compositor.out" 2>&1 &
    compositor_pids+=($!)
}

# sway with wlroots' X11 back end and XWayland, as an ordinary user: sway
# refuses to run as root, and the user's XWayland lets in only that user's
# clients, so the client that reports the display lets root's in too. The
# memo pad finds sway's socket in SWAYSOCK, as the programs sway starts do.
start_sway() {
    cat >"$work/sway.conf" <<CONF
xwayland enable
exec $work/sway-started
CONF
    printf '#!/bin/sh\nxhost +si:localuser:root >/dev/null\necho "$SWAYSOCK" >"%s"\nexec "%s"\n' \
        "$user_home/swaysock" "$work/report-display" >"$work/sway-started"
    chmod +x "$work/sway-started"
    "${user_run[@]}" DISPLAY="$outer_display" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
        WLR_X11_OUTPUTS=1 sway --config "$work/sway.conf" >"$work/compositor.log" 2>&1 &
    compositor_pids+=($!)
}

# Starts the outer X server and the compositor in it, and points DISPLAY at
# XWayland.
start_compositor() {
    local display_file="$work/outer-display"
    # Larger than the compositor's window, which sits at its top-left.
    Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$display_file" \
        >"$work/outer-xvfb.log" 2>&1 &
    outer_pid=$!
    wait_until 10 test -s "$display_file" || fail "the outer X server did not start"
    outer_display=":$(head -n 1 "$display_file")"
    # A client of the compositor's own says which display XWayland has, where
    # the compositor's user may write.
    local reported="$work/xwayland-display"
    if [ "$VLPAD_COMPOSITOR" = sway ]; then
        prepare_user
        reported="$user_home/xwayland-display"
    fi
    printf '#!/bin/sh\necho "$DISPLAY" >"%s.new" && mv "%s.new" "%s"\n' \
        "$reported" "$reported" "$reported" >"$work/report-display"
    chmod +x "$work/report-display"
    "start_$VLPAD_COMPOSITOR"
    wait_until 30 test -s "$reported" ||
        fail "$VLPAD_COMPOSITOR did not start: $(tail -n 5 "$work"/compositor.*)"
    export DISPLAY WAYLAND_DISPLAY=wayland-vlpad XDG_SESSION_TYPE=wayland
    DISPLAY=$(cat "$reported")
    if [ "$VLPAD_COMPOSITOR" = sway ]; then
        export SWAYSOCK
        SWAYSOCK=$(cat "$user_home/swaysock")
    fi
    # weston starts XWayland when its first X client comes.
    wait_until 30 xdpyinfo >/dev/null 2>&1 || fail "XWayland on $DISPLAY does not answer"
    # weston takes the pointer once it has entered its window; the pointer
    # then rests over no X11 window.
    person mousemove 1200 900
    person mousemove 600 400
}

# Where the memo window's client area begins on the person's screen, as
# "x y", found by the Menu button's face. XWayland's idea of the place can
# differ: weston places windows without telling it.
client_on_screen() {
    local box
    box=($(DISPLAY="$outer_display" import -window root png:- |
        convert - -fill black +opaque '#FFFFC0' -format '%@' info: 2>/dev/null | tr 'x+' '  '))
    # The whole face, 46 by 22 pixels, not a part of it or none.
    [ "${#box[@]}" -eq 4 ] && [ "${box[0]}" -eq 46 ] && [ "${box[1]}" -eq 22 ] || return 1
    # The button's centre is at (24, 30) of the client area.
    echo $((box[2] + box[0] / 2 - 24)) $((box[3] + box[1] / 2 - 30))
}
# Waits until the compositor has drawn the memo window, whole.
wait_drawn() {
    wait_until 10 client_on_screen >/dev/null || fail "the memo window is not drawn whole on the screen"
}

# Whether XWayland has the pointer over the memo window: the compositor has
# told it that the pointer came.
pointer_over_window() {
    local under
    under=$(xdotool getmouselocation --shell 2>/dev/null | awk -F= '/^WINDOW=/ {print $2}')
    [ -n "$under" ] && xwininfo -tree -id "$window" 2>/dev/null |
        grep -qE "(^ +|Window id: )$(printf '0x%x' "$under")( |$)"
}

# Whether XWayland has the pointer at the screen's point X Y. XWayland keeps
# the pointer's last place over an X11 window until the compositor tells it
# another, and sway tells it only a moment after the pointer came: where that
# last place is over the memo window, a click waits for the new one. weston
# places windows without telling XWayland, so there the points differ.
pointer_at() { # pointer_at X Y
    [ "$VLPAD_COMPOSITOR" = weston ] ||
        [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$1 y:$2" ]
}

# A point of the memo window's client area clicked by the person, once the
# pointer there has reached the window.
click_client() { # click_client X Y [BUTTON]
    local origin
    wait_drawn
    origin=($(client_on_screen))
    person mousemove $((origin[0] + $1)) $((origin[1] + $2))
    wait_until 5 pointer_over_window || fail "the pointer at ($1, $2) did not reach the memo window"
    wait_until 5 pointer_at $((origin[0] + $1)) $((origin[1] + $2)) ||
        fail "XWayland did not learn of the pointer at ($1, $2)"
    person click "${3:-1}"
}
control_on_screen() { # control_on_screen CONTROL
    local origin place
    wait_drawn
    origin=($(client_on_screen))
    place=($(control_place "$1"))
    echo $((origin[0] + place[0])) $((origin[1] + place[1]))
}

# The window XWayland keeps in the corner while the memo window is hidden.
corner_window() { xdotool search --name '^vlpad corner$' 2>/dev/null | first_line; }
corner_window_mapped() {
    local id
    id=$(corner_window) && [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable
}
corner_window_unmapped() { ! corner_window_mapped; }

# What the person sees: the outer X server's screen, where the compositor
# draws.
screenshot() { DISPLAY="${outer_display:-$DISPLAY}" import -window root "$1"; }
# The outer screen's pixels of an area, one "x,y: colour" line each.
screen_pixels() { # screen_pixels X Y WIDTH HEIGHT
    DISPLAY="$outer_display" import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- | tail -n +2
}

# Answers the shown box ID from the person's keyboard: a click on the box's
# empty top-left gives it the keyboard on any compositor.
key_in_box() { # key_in_box ID KEY
    local pos
    pos=($(window_position "$1"))
    person mousemove $((pos[0] + 6)) $((pos[1] + 6)) click 1
    person key "$2"
    wait_until 5 box_closed "$1" || fail "$2 did not close the box saying '$(box_text "$1")'"
}
