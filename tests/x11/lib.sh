# Shared steps of the tests that drive the installed memo pad on a real X
# server (DISPLAY, with an EWMH window manager). Each test sources this file
# and runs in a fresh folder with a home of its own.
set -euo pipefail

: "${VLPAD_BUILD_DIR:?the build folder}"
: "${DISPLAY:?an X server}"

work=$(mktemp -d "${TMPDIR:-/tmp}/vlpad-x11.XXXXXX")
# The program's folder: bin of the prefix the tests install into.
install_prefix="$work/app"
app_dir="$install_prefix/bin"
app_pid=""
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$work/run"
# The texts the tests expect come from Qt and the system in English; a test
# that wants another language sets it for the program.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
settings_file="$XDG_CONFIG_HOME/KWR.conf"
memo_file="$app_dir/_vl.txt"
picture_file="$app_dir/_vl.bmp"
# The recovery copies' folder, the user's state folder's.
recovery_dir="$HOME/.local/state/vlpad"
# A message box's text cannot be read from outside on X11: a probe that Qt
# loads into the program writes each box down as it is shown (boxtextprobe.cpp).
box_texts="$work/boxes"
mkdir -p "$box_texts"
export VLPAD_BOX_TEXTS="$box_texts"
# The probe writes down the window's message bar too, while it is open.
bar_texts="$work/bars"
mkdir -p "$bar_texts"
export VLPAD_BAR_TEXTS="$bar_texts"
export QT_PLUGIN_PATH="$VLPAD_BUILD_DIR/tests/x11/plugins"
export QT_QPA_GENERIC_PLUGINS=boxtext

# A test that fails keeps its evidence in the build folder, in a folder
# named after it: the screen when it failed, the program's output and the
# other logs, what each message box said, and the small files it made to
# compare. A run that passes leaves none.
evidence="$VLPAD_BUILD_DIR/x11-evidence/$(basename "$0" .sh)"
rm -rf "$evidence"
keep_evidence() {
    [ -e "$work/failure.png" ] || screenshot "$work/failure.png" 2>/dev/null || true
    mkdir -p "$evidence"
    find "$work" -maxdepth 1 -type f -size -1024k -exec cp {} "$evidence/" \;
    cp -r "$box_texts" "$evidence/boxes"
    cp -r "$bar_texts" "$evidence/bars"
    echo "The screen, the program's output and the test's files are kept in $evidence" >&2
}

cleanup() {
    local status=$?
    [ $status -eq 0 ] || keep_evidence || true
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill -9 "$app_pid" 2>/dev/null || true
    fi
    for pid in "${extra_pids[@]:-}"; do
        [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    done
    if [ $status -ne 0 ] && [ -n "${VLPAD_KEEP_FAILED:-}" ]; then
        echo "The whole of the test's folder is kept in $work" >&2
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
    cmake --install "$VLPAD_BUILD_DIR" --prefix "$install_prefix" >/dev/null
}

# xdotool ends on an X error when a window it asks about goes away between two
# of its requests: now and then one of the test before, still closing, while
# xdotool asks about the window that has the focus, before it types a key.
# The same command once more meets a window that is gone for good. Any other
# failure stands.
xdotool() {
    local errors="$work/xdotool.$BASHPID" status=0
    command xdotool "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ] && grep -q '^X Error of failed request' "$errors"; then
        status=0
        command xdotool "$@" 2>"$errors" || status=$?
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# The first line of the input. Unlike head, it reads the input to its end:
# under pipefail a writer that head has left behind dies of SIGPIPE and
# fails the pipeline.
first_line() { awk 'NR == 1'; }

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

# The times that a test waits for nothing to happen, in milliseconds. The
# program's own: the corner watch looks at the pointer and the clipboard once
# a second, and a clipboard owner that does not answer is given up after five
# seconds. The suite's: what follows a key, a click or a request at once (the
# program's answer, the window manager's) has shown within a second.
corner_tick_ms=1000
clipboard_limit_ms=5000
reaction_ms=1000

# Checks that COMMAND holds all the time until the time NS (in nanoseconds
# since the epoch, as date +%s%N gives), the last time at NS or after;
# fails saying what had to hold, WHAT, and when it stopped.
holds_until() { # holds_until NS WHAT COMMAND...
    local until=$1 what=$2 start now
    shift 2
    start=$(date +%s%N)
    while :; do
        now=$(date +%s%N)
        "$@" || fail "$what: not so after $(((now - start) / 1000000)) ms"
        [ "$now" -lt "$until" ] || return 0
        sleep 0.05
    done
}
# Checks that COMMAND holds all the time for the next MS milliseconds.
holds_for() { # holds_for MS WHAT COMMAND...
    holds_until $(($(date +%s%N) + $1 * 1000000)) "${@:2}"
}

# The memo pad's top-level window id, visible or not.
memo_window() {
    xdotool search --all --pid "$app_pid" --class '^vlpad$' 2>/dev/null | first_line
}

window_mapped() {
    local id
    id=$(memo_window) && [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}

window_hidden() { ! window_mapped; }

# Waits for the window to hide after WHAT.
wait_hidden() { # wait_hidden WHAT
    wait_until 5 window_hidden || fail "$1 did not hide the window"
}

# Rests the pointer in the screen's top-left corner until the corner watch,
# which ticks once a second, shows the window again; then moves it away.
return_by_corner() { # return_by_corner WHAT
    xdotool mousemove 5 5
    wait_until 1.5 window_mapped || fail "the corner did not bring the window back after $1"
    xdotool mousemove 600 400
}

window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
# A start that asks a question at once (a recovery copy left behind) gives
# the keyboard to the box.
window_or_box_active() { window_active || shown_box Vellon >/dev/null; }

# Waits for the memo pad's window to be shown and to take the keyboard; its
# id is then in window.
await_window() {
    wait_until "${start_timeout:-10}" window_mapped ||
        fail "the memo window did not appear: $(cat "$work/vlpad.log")"
    window=$(memo_window)
    wait_until 5 window_or_box_active || fail "the memo window did not take the keyboard"
}

# The command that starts the memo pad.
app_command=("$app_dir/vlpad")

# Starts the memo pad without waiting for its window: a start that asks a
# question first (a recovery copy left behind) hides the window for it.
launch_app() {
    "${app_command[@]}" >"$work/vlpad.log" 2>&1 &
    app_pid=$!
}

start_app() {
    launch_app
    await_window
}

app_running() { kill -0 "$app_pid" 2>/dev/null; }

# While the copy first_pid runs: starts a second copy, answers its notice,
# waits for it to end with status 0, and checks that the first one runs on
# (WHAT says when).
second_start() { # second_start WHAT
    "${app_command[@]}" >"$work/second.log" 2>&1 &
    app_pid=$!
    answer_box Vellon "既に起動されています" Return
    wait_app_exit
    expect_eq "$app_status" 0 "$1: the second copy's exit status"
    app_pid=$first_pid
    app_running || fail "$1: the first copy ended"
}

# Hides the window with Away and has a second start bring it back (WHAT
# says when).
second_start_brings_back() { # second_start_brings_back WHAT
    press Away
    wait_hidden Away
    second_start "$1"
    wait_until 5 window_mapped || fail "$1: a second start did not bring the hidden window back"
}

# TEXT percent-encoded, every byte but letters, digits and "-._~".
percent_encoded() { # percent_encoded TEXT
    python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe="-._~"))' "$1"
}
# The memo file's path as the program names it.
program_memo_path() { echo "$memo_file"; }
# The recovery copy of the unsaved text: its file (named after the memo
# file's path), its text ($(...) drops the memo's last line break), whether
# it holds TEXT, whether there is one, beside it a copy put off at an
# offer. Only a whole copy counts: one being written is a temporary file
# until it is renamed into place, and a kill then leaves no copy.
recovery_copy() { echo "$recovery_dir/$(percent_encoded "$(program_memo_path)")"; }
recovery_text() { iconv -f UTF-16 -t UTF-8 "$(recovery_copy)" 2>/dev/null; }
recovery_holds() { [ "$(recovery_text)" = "$1" ]; } # recovery_holds TEXT
recovery_kept() {
    local copy
    copy=$(recovery_copy)
    [ -f "$copy" ] || compgen -G "$copy.later*" >/dev/null
}
no_recovery_copy() { ! recovery_kept; }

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

# expect_corner_window WINDOW: at the screen's top-left corner, above the
# others, without a task bar button and without the window manager's frame.
expect_corner_window() {
    expect_eq "$(window_position "$1")" "0 0" "window place"
    local state extents
    state=$(net_wm_state "$1")
    [[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "not above the others: $state"
    [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "has a task bar button: $state"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ $extents == *"= 0, 0, 0, 0"* ]] || fail "the window manager decorates it: $extents"
}

# Clicks at a point of the memo window's client area, in pixels from the
# client area's top-left corner (the frame is 3 pixels wide).
click_client() { # click_client X Y [BUTTON]
    local pos
    pos=($(window_position "$window"))
    xdotool mousemove $((pos[0] + 3 + $1)) $((pos[1] + 3 + $2)) click "${3:-1}"
}

# The controls of the button column that the tests press, by their captions:
# the centre of each button and the parts of the bars, in pixels of the
# client area. The column keeps its size at every size step.
declare -gA control_place=(
    [strip]="24 9" # the strip above Menu, where the window is dragged
    [Menu]="24 30"
    [Save]="24 53"
    [End]="24 76"
    [Away]="24 100"
    [Text/Bmp]="24 124"
    [Clip]="24 148"
    [G-Save]="24 172"
    [font-thumb]="24 144"
    [font-trough-right]="31 144" # right of the thumb at the font bar's lowest values
    [font-right]="42 144"
    [size-left]="7 160"
    [size-right]="42 160"
    [split-left]="7 176"
    [split-right]="42 176"
)
press() { # press CONTROL [BUTTON]
    click_client $(control_place "$1") "${2:-1}"
}
control_place() { # control_place CONTROL: its place in the client area as "x y"
    [ -n "${control_place[$1]:-}" ] || fail "no place for a control named $1"
    echo "${control_place[$1]}"
}
# The screen point of a control as "x y", for a test that clicks it with no
# delay of its own.
control_on_screen() { # control_on_screen CONTROL
    local pos place
    pos=($(window_position "$window"))
    place=($(control_place "$1"))
    echo $((pos[0] + 3 + place[0])) $((pos[1] + 3 + place[1]))
}

# Whether two colours "r g b" are within TOLERANCE in each channel; by
# default 8, as a picture that went through JPEG is of its original.
colour_near() { # colour_near "R G B" "R G B" [TOLERANCE]
    local a=($1) b=($2) i d
    [ ${#a[@]} -eq 3 ] && [ ${#b[@]} -eq 3 ] || return 1
    for i in 0 1 2; do
        d=$((a[i] - b[i]))
        [ ${d#-} -le "${3:-8}" ] || return 1
    done
}

# The colour of a pixel of the client area as "r g b".
client_colour() { # client_colour X Y
    local pos
    pos=($(window_position "$window"))
    pixel_colour $((pos[0] + 3 + $1)) $((pos[1] + 3 + $2))
}
# The colour of the picture pane's pixel X Y; the pane begins at client x 48.
pane_colour() { client_colour $((48 + $1)) "$2"; }
pane_is() { [ "$(pane_colour "$1" "$2")" = "$3" ]; } # pane_is X Y "R G B"

# A message box that is shown, titled TITLE and written down by the probe:
# its window id.
shown_box() { # shown_box TITLE
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null); do
        if [ -s "$box_texts/$id" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The titles of the program's windows on screen, to a line each.
shown_window_names() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '' 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done
}

# Waits for a message box titled TITLE and prints its window id.
message_box() { # message_box TITLE
    wait_until 10 shown_box "$1" >/dev/null ||
        fail "no message box titled $1 was shown and written down; the program shows" \
            "[$(shown_window_names)], the probe wrote [$(ls "$box_texts" | tr '\n' ' ')]"
    shown_box "$1"
}

# What the shown box with window id ID says, its lines joined by LF.
box_text() { tail -n +2 "$box_texts/$1"; }

# Waits for a message box titled TITLE, checks that it says TEXT (its lines
# joined by LF) and prints its window id.
expect_box() { # expect_box TITLE TEXT
    local id said
    id=$(message_box "$1") || exit 1
    said=$(box_text "$id")
    [ "$said" = "$2" ] || fail "the box titled $1 says '$said', expected '$2'"
    echo "$id"
}

box_closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# Answers the shown box ID with a key, as a person at the keyboard would, and
# waits for it to close.
key_in_box() { # key_in_box ID KEY
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "$2"
    wait_until 5 box_closed "$1" || fail "$2 did not close the box saying '$(box_text "$1")'"
}

# Waits for the box titled TITLE that says TEXT and answers it with KEY.
answer_box() { # answer_box TITLE TEXT KEY
    local id
    id=$(expect_box "$1" "$2")
    key_in_box "$id" "$3"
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
    press Menu
    wait_until 5 menu_window >/dev/null || fail "the popup menu did not open"
    local keys=()
    for _ in $(seq "$1"); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
}

# Clip's face, peach, covers the grey size bar in picture mode; its left
# edge shows which one is there.
clip_shown() {
    local rgb
    rgb=($(client_colour 3 155))
    [ $((rgb[0] - rgb[2])) -gt 25 ]
}
clip_hidden() { ! clip_shown; }

# Text/Bmp switches the mode; these wait until the switch shows.
to_picture_mode() {
    press Text/Bmp
    wait_until 5 clip_shown || fail "Text did not switch to picture mode: no Clip"
}
to_text_mode() {
    press Text/Bmp
    wait_until 5 clip_hidden || fail "Bmp did not switch to text mode: Clip still shows"
}

# Clip's caption, in picture mode: an enabled button draws it dark, a
# disabled one light grey.
clip_enabled() {
    local pos darkest
    pos=($(window_position "$window"))
    darkest=$(import -window root -crop "36x18+$((pos[0] + 3 + 5))+$((pos[1] + 3 + 139))" \
        -colorspace gray -format '%[fx:minima]' info:)
    awk -v d="$darkest" 'BEGIN { exit !(d < 0.35) }'
}
clip_disabled() { ! clip_enabled; }

# The corner watch's tick, once a second, keeps Clip's enabled state: these
# wait for a tick after the clipboard changed. Clip may still be enabled by
# the owner before; a test that needs a tick to have seen a new owner puts
# text on the clipboard first and waits for Clip to be disabled.
wait_clip_enabled() { # wait_clip_enabled WHAT
    wait_until 2.5 clip_enabled || fail "Clip is disabled with $1 on the clipboard"
}
wait_clip_disabled() { # wait_clip_disabled WHAT
    wait_until 2.5 clip_disabled || fail "Clip is enabled with $1 on the clipboard"
}

clipboard_offers() { # clipboard_offers TYPE
    xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx "$1"
}

# Puts a picture file on the clipboard as TYPE (a PNG by default): xclip
# serves it until another owner takes it.
offer_picture() { # offer_picture FILE [TYPE]
    local type=${2:-image/png}
    xclip -quiet -selection clipboard -t "$type" -i "$1" >/dev/null 2>&1 &
    extra_pids+=($!)
    wait_until 5 clipboard_offers "$type" || fail "xclip did not offer $1"
}

# In picture mode, a red picture of 20 x 10 offered on the clipboard, brought
# into the pane by Clip and written to FILE by G-Save.
clip_and_save_red_picture() { # clip_and_save_red_picture FILE
    convert -size 20x10 'xc:rgb(200,30,40)' "$work/red.png"
    offer_picture "$work/red.png"
    to_picture_mode
    wait_clip_enabled "a PNG"
    press Clip
    wait_until 5 pane_is 5 5 "200 30 40" || fail "Clip did not bring the picture: $(pane_colour 5 5) in the pane"
    press G-Save
    wait_until 5 bash -c "[ \"\$(identify -format %wx%h '$1' 2>/dev/null)\" = 20x10 ]" ||
        fail "G-Save did not write $1"
}

# Puts text on the clipboard; xclip serves it until another owner takes it.
offer_text() { # offer_text TEXT
    printf %s "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    extra_pids+=($!)
    wait_until 5 clipboard_offers UTF8_STRING || fail "xclip did not offer '$1'"
}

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

# Whether the memo file holds TEXT (trailing LFs aside).
memo_file_holds() { [ -e "$memo_file" ] && [ "$(cat "$memo_file")" = "$1" ]; }
wait_memo_file() { # wait_memo_file TEXT WHAT
    wait_until 5 memo_file_holds "$1" || fail "$2: the memo file holds $(file_bytes "$memo_file")"
}

# The main memo's text, read through the clipboard: all of it selected and
# copied, then the caret put back at its end, where typing goes on.
memo_text() {
    xdotool key --clearmodifiers ctrl+a ctrl+c ctrl+End
    xclip -selection clipboard -o 2>/dev/null
}
memo_is() { [ "$(memo_text)" = "$1" ]; }
# Waits up to memo_timeout seconds (10 unless set) for the main memo to hold
# TEXT.
wait_memo() { # wait_memo TEXT WHAT
    wait_until "${memo_timeout:-10}" memo_is "$1" ||
        fail "$2: the memo holds '$(memo_text)', expected '$1'"
}
# How many message boxes the probe has written down so far.
boxes_shown() { find "$box_texts" -type f | wc -l; }

# The window's message bar, as the probe writes it down while it is open
# and answers: what it says, and how many times it has opened.
bar_open() { [ -s "$bar_texts/bar" ]; }
bar_closed() { [ ! -e "$bar_texts/bar" ]; }
bar_text() { cat "$bar_texts/bar"; }
bars_opened() { [ -e "$bar_texts/bar.log" ] && wc -l <"$bar_texts/bar.log" || echo 0; }
# Waits for the bar to say TEXT (its lines joined by LF).
expect_bar() { # expect_bar TEXT
    wait_until 10 bar_open || fail "the message bar did not open to say '$1'"
    [ "$(bar_text)" = "$1" ] || fail "the message bar says '$(bar_text)', expected '$1'"
}
# Clicks the bar's button captioned CAPTION (as はい(&Y)) and waits for the
# bar to close.
click_bar() { # click_bar CAPTION
    local place
    place=$(awk -v c="$1" '$1 == c { print $2, $3 }' "$bar_texts/bar.buttons")
    [ -n "$place" ] || fail "the message bar has no button $1: $(cat "$bar_texts/bar.buttons")"
    xdotool mousemove $place click 1
    wait_until 5 bar_closed || fail "a click on $1 did not close the message bar"
}

# Ctrl+Q and Ctrl+S end the program; a click into the memo first, as a
# window that took seconds to lay out its memo may have been mapped without
# the focus.
quit_unsaved() { # quit_unsaved WHAT
    click_client 150 100
    xdotool key ctrl+q
    exit_timeout=60 wait_app_exit
    expect_eq "$app_status" 0 "$1: exit status"
}
save_and_quit() { # save_and_quit WHAT
    click_client 150 100
    xdotool key ctrl+s
    exit_timeout=60 wait_app_exit
    expect_eq "$app_status" 0 "$1: exit status"
}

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
        # The box probe, where that user can read it wherever the build is.
        if [ ! -d "$work/plugins" ]; then
            cp -r "$QT_PLUGIN_PATH" "$work/plugins"
            export QT_PLUGIN_PATH="$work/plugins"
        fi
        chown -R 65534:65534 "$user_home" "$box_texts" "$bar_texts"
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
    await_window
}

# A D-Bus session of the user's own, for the commands given "$bus" among
# their variables; it ends with the test.
start_session_bus() {
    "${user_run[@]}" dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    extra_pids+=($!)
    wait_until 10 test -s "$work/bus" || fail "the session bus did not start"
    bus="DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")"
}

# True while the memo window has the keyboard focus of the X server.
window_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }

# The colour that most pixels of a screen area show, as "r g b".
area_colour() { # area_colour X Y WIDTH HEIGHT
    import -window root -crop "$3x$4+$1+$2" -depth 8 -format %c histogram:info:- | sort -rn |
        first_line | sed -E 's/^ *[0-9]+: *\( *([0-9]+), *([0-9]+), *([0-9]+).*/\1 \2 \3/'
}

# The grey value (0 to 255) of an "r g b" colour.
colour_grey() { awk -v c="$1" 'BEGIN { split(c, x, " "); printf "%d", 0.299 * x[1] + 0.587 * x[2] + 0.114 * x[3] }'; }

# Starts an X server and a window manager of the test's own and points
# DISPLAY at them, for a test that ends the server, changes its monitors or
# sets the window manager up its own way; the server's pid is in
# private_x_pid. The screen is 1280 by 800 pixels unless SIZE says
# otherwise; openbox reads its configuration from CONFIG where one is given.
start_private_x_server() { # start_private_x_server [SIZE [CONFIG]]
    local display_file="$work/display.$RANDOM"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
    private_x_pid=$!
    extra_pids+=("$private_x_pid")
    wait_until 10 test -s "$display_file" || fail "the private X server did not start"
    export DISPLAY=":$(head -n 1 "$display_file")"
    openbox --sm-disable ${2:+--config-file "$2"} >"$display_file.openbox" 2>&1 &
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
