# Shared steps of the tests that drive the installed memo pad on a real X
# server (DISPLAY, with an EWMH window manager). Each test sources this file
# and runs in a fresh folder with a home of its own.
set -euo pipefail

: "${VLPAD_BUILD_DIR:?the build folder}"
: "${DISPLAY:?an X server}"

work=$(mktemp -d "${TMPDIR:-/tmp}/vlpad-x11.XXXXXX")
app_dir="$work/app"
app_pid=""
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
settings_file="$XDG_CONFIG_HOME/KWR.conf"
memo_file="$app_dir/_vl.txt"
picture_file="$app_dir/_vl.bmp"

cleanup() {
    local status=$?
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill -9 "$app_pid" 2>/dev/null || true
    fi
    for pid in "${extra_pids[@]:-}"; do
        [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    done
    if [ $status -ne 0 ] && [ -n "${VLPAD_KEEP_FAILED:-}" ]; then
        echo "kept $work"
    else
        rm -rf "$work"
    fi
}
extra_pids=()
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    screenshot "$work/failure.png" 2>/dev/null || true
    exit 1
}

expect_eq() { # expect_eq ACTUAL EXPECTED WHAT
    [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"
}

install_app() {
    cmake --install "$VLPAD_BUILD_DIR" --prefix "$app_dir" >/dev/null
}

# Waits until COMMAND succeeds, for up to SECONDS (fractions allowed).
wait_until() { # wait_until SECONDS COMMAND...
    # In milliseconds: mawk's %d stops at 2^31.
    local deadline=$(($(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }') * 1000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The memo pad's top-level window id, visible or not.
memo_window() {
    xdotool search --all --pid "$app_pid" --class '^vlpad$' 2>/dev/null | head -n 1
}

window_mapped() {
    local id
    id=$(memo_window) && [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}

start_app() {
    "$app_dir/vlpad" >"$work/vlpad.log" 2>&1 &
    app_pid=$!
    wait_until "${start_timeout:-10}" window_mapped || fail "the memo window did not appear"
    window=$(memo_window)
    # Let the window manager finish placing and focusing it.
    sleep 0.3
}

app_running() { kill -0 "$app_pid" 2>/dev/null; }

# Waits for the memo pad to end; its exit status is then in app_status.
wait_app_exit() {
    wait_until "${exit_timeout:-10}" bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the memo pad did not end"
    app_status=0
    wait "$app_pid" 2>/dev/null || app_status=$?
}

# The window's outer place as "x y" and size as "w h", from the server.
window_position() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}
window_size() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}'
}

net_wm_state() { xprop -id "$1" _NET_WM_STATE; }

# Clicks at a point of the memo window's client area, in pixels from the
# client area's top-left corner (the frame is 3 pixels wide).
click_client() { # click_client X Y [BUTTON]
    local pos
    pos=($(window_position "$window"))
    xdotool mousemove $((pos[0] + 3 + $1)) $((pos[1] + 3 + $2)) click "${3:-1}"
}

# The id of a message box with the given title, once it is shown.
message_box() { # message_box TITLE
    local id=""
    wait_until 10 bash -c "xdotool search --all --onlyvisible --pid $app_pid --name '^$1\$' >/dev/null" ||
        fail "no message box titled $1"
    xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" | head -n 1
}

# Answers the message box with a key, as a person at the keyboard would.
answer_box() { # answer_box TITLE KEY
    local id
    id=$(message_box "$1")
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$2"
}

screenshot() { import -window root "$1"; }

# The name of the pointer's shape now, such as left_ptr or size_all.
pointer_shape() { "$VLPAD_BUILD_DIR/tests/x11/pointershape"; }

# The colour of a screen pixel as "r g b".
pixel_colour() { # pixel_colour X Y
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR==2 {print $2}' |
        tr -d '()' | awk -F, '{print $1, $2, $3}'
}

file_bytes() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# The popup menu, while it is open: the program's override-redirect window.
menu_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" --class '^vlpad$' 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Opens the popup menu with the Menu button and chooses its Nth entry from the
# keyboard (the separators are passed over).
choose_menu_entry() { # choose_menu_entry N
    click_client 24 30 # Menu
    wait_until 5 menu_window >/dev/null || fail "the popup menu did not open"
    local keys=()
    for _ in $(seq "$1"); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
}

# Clip's caption, the window being in the corner in picture mode: an enabled
# button draws it dark, a disabled one light grey.
clip_enabled() {
    local darkest
    darkest=$(import -window root -crop 36x18+8+142 -colorspace gray -format '%[fx:minima]' info:)
    awk -v d="$darkest" 'BEGIN { exit !(d < 0.35) }'
}
clip_disabled() { ! clip_enabled; }

# Puts the suite's own clipboard owner on the clipboard, in one of the modes
# clipboardowner.cpp lists, once it owns it. It serves the clipboard until
# another owner takes it; what it says is in the file owner_said.
take_clipboard() { # take_clipboard MODE [TYPE [FILE]]
    owner_said="$work/clipboardowner.${#extra_pids[@]}"
    "$VLPAD_BUILD_DIR/tests/x11/clipboardowner" "$@" >"$owner_said" 2>&1 &
    extra_pids+=($!)
    wait_until 5 grep -qx owner "$owner_said" || fail "clipboardowner $* did not take the clipboard"
}

# The memo pad's memory now and the most it has held at once, in kB.
memory_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"; }
memory_peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status"; }

# An ordinary user for what root must not be: root writes anywhere, and the
# input method's conversion server refuses to run as root. Under root the
# commands run as nobody, in a home of nobody's own inside the test's folder;
# under any other user they run as that user. as_user runs a command so.
user_home="$work/user"
prepare_user() {
    mkdir -p "$user_home/.config" "$user_home/run"
    chmod 700 "$user_home/run"
    if [ "$(id -u)" -eq 0 ]; then
        chmod 755 "$work"
        # An X server that asks for a cookie gets it from a copy the user can read.
        if [ -n "${XAUTHORITY:-}" ] && [ -r "$XAUTHORITY" ]; then
            cp "$XAUTHORITY" "$user_home/.Xauthority"
            export XAUTHORITY="$user_home/.Xauthority"
        fi
        chown -R 65534:65534 "$user_home"
    fi
}
as_user() { # as_user [NAME=VALUE...] COMMAND [ARG...]
    "${user_run[@]}" "$@"
}
# The command line before as_user's arguments, for commands whose process id
# must be the program's own (a shell function sent to the background forks).
user_run=(env HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" XDG_DATA_HOME="$user_home/.local/share"
    XDG_RUNTIME_DIR="$user_home/run")
[ "$(id -u)" -ne 0 ] || user_run+=(setpriv --reuid=65534 --regid=65534 --clear-groups)
user_run+=(env)

# Starts the installed memo pad as that user, with the given environment.
start_app_as_user() { # start_app_as_user [NAME=VALUE...]
    "${user_run[@]}" "$@" "$app_dir/vlpad" >"$work/vlpad.log" 2>&1 &
    app_pid=$!
    wait_until "${start_timeout:-10}" window_mapped || fail "the memo window did not appear: $(cat "$work/vlpad.log")"
    window=$(memo_window)
    sleep 0.3
}

# A D-Bus session of the user's own, for the commands given "$bus" among
# their variables; it ends with the test.
start_session_bus() {
    "${user_run[@]}" dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    extra_pids+=($!)
    wait_until 10 test -s "$work/bus" || fail "the session bus did not start"
    bus="DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")"
}

# What the memo pad tells assistive technology of its windows, one object to
# a line: its role, a tab and its name. The program must have been started
# with "$bus" and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
accessible_tree() { as_user "$bus" "$VLPAD_BUILD_DIR/tests/x11/accessibletree" "$app_pid"; }

# The texts of the message box with the given title, once it is shown, one
# control to a line (line breaks within a text written as \n).
box_in_tree() { accessible_tree | grep -qxP " *alert message\t\Q$1\E"; }
box_text() { # box_text TITLE
    wait_until 10 box_in_tree "$1" || fail "no message box titled $1 reached assistive technology"
    accessible_tree | awk -v title="$1" -F '\t' '
        box && match($1, /^ */) && RLENGTH <= depth { box = 0 }
        box && $2 != "" { print $2 }
        $1 ~ /^ *alert message$/ && $2 == title { box = 1; match($1, /^ */); depth = RLENGTH }'
}

# True while the memo window has the keyboard focus of the X server.
window_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }

# The colour that most pixels of a screen area show, as "r g b".
area_colour() { # area_colour X Y WIDTH HEIGHT
    import -window root -crop "$3x$4+$1+$2" -depth 8 -format %c histogram:info:- | sort -rn |
        head -n 1 | sed -E 's/^ *[0-9]+: *\( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3/'
}

# True when two "r g b" colours differ by at most TOLERANCE (default 6) in
# each channel.
colour_near() { # colour_near "R G B" "R G B" [TOLERANCE]
    awk -v a="$1" -v b="$2" -v t="${3:-6}" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        for (i = 1; i <= 3; i++) { d = x[i] - y[i]; if (d < -t || d > t || y[i] == "") exit 1 }
    }'
}

# The grey value (0 to 255) of an "r g b" colour.
colour_grey() { awk -v c="$1" 'BEGIN { split(c, x, " "); printf "%d", 0.299 * x[1] + 0.587 * x[2] + 0.114 * x[3] }'; }

# Starts an X server and a window manager of the test's own and points
# DISPLAY at them, for a test that ends the server; the server's pid is in
# private_x_pid.
start_private_x_server() {
    local display_file="$work/display.$RANDOM"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
    private_x_pid=$!
    extra_pids+=("$private_x_pid")
    wait_until 10 test -s "$display_file" || fail "the private X server did not start"
    export DISPLAY=":$(head -n 1 "$display_file")"
    openbox --sm-disable >"$display_file.openbox" 2>&1 &
    extra_pids+=($!)
    wait_until 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
        fail "openbox did not start on $DISPLAY: $(cat "$display_file.openbox")"
}

# Ends the test's own X server with a signal, as a logout (TERM) or a crash
# (KILL) would, and waits until it is gone.
stop_private_x_server() { # stop_private_x_server SIGNAL
    kill "-$1" "$private_x_pid"
    wait "$private_x_pid" 2>/dev/null || true
}

# Gives the window manager COUNT workspaces for this test; the x11 tests
# share one server, so the count and the current workspace it had are put
# back when the test ends, however it ends.
use_workspaces() { # use_workspaces COUNT
    local count current
    count=$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')
    current=$(xprop -root _NET_CURRENT_DESKTOP | awk '{print $NF}')
    # cleanup reads the test's exit status from $?, so it is handed on.
    trap "status=\$?; set +e; xdotool set_num_desktops $count; xdotool set_desktop $current; (exit \$status); cleanup" EXIT
    xdotool set_num_desktops "$1"
    wait_until 5 bash -c "xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= $1\$'" ||
        fail "the window manager did not take $1 workspaces"
}

current_workspace() { xprop -root _NET_CURRENT_DESKTOP | awk '{print $NF}'; }

# Switches to workspace N (counted from 0) and waits until the window
# manager is there.
switch_workspace() { # switch_workspace N
    xdotool set_desktop "$1"
    wait_until 5 bash -c "xprop -root _NET_CURRENT_DESKTOP | grep -q '= $1\$'" ||
        fail "the window manager did not switch to workspace $1"
}
