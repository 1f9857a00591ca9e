# Shared steps of the tests that drive the Windows release under Wine on a
# real X server (DISPLAY, with an EWMH window manager): the steps of the X11
# tests (tests/x11/lib.sh), with the program unpacked from the release zip
# and started under Wine, whose windows are X11 windows. Each test runs in a
# fresh folder, in the Wine prefix of the Windows build's desktop tests,
# under the Japanese locale that gives Wine code page 932 and CJK fonts.
set -euo pipefail

: "${VLPAD_WINDOWS_BUILD_DIR:?the Windows build folder}"
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The Linux build, which the tests compare the Windows one with.
export VLPAD_BUILD_DIR="${VLPAD_BUILD_DIR:-$source_dir/build}"
source "$source_dir/tests/x11/lib.sh"

zip_file="$VLPAD_WINDOWS_BUILD_DIR/vlpad-windows-x64.zip"
wine64=/usr/lib/wine/wine64
export WINEPREFIX="$VLPAD_WINDOWS_BUILD_DIR/wineprefix-desktop" WINEDEBUG=-all
export LANG=ja_JP.UTF-8
# Unpacked into a folder whose name has a space and Japanese in it.
app_dir="$work/メモ 帳/vlpad"
app_command=("$wine64" "$app_dir/vlpad.exe")
memo_file="$app_dir/_vl.txt"
picture_file="$app_dir/_vl.bmp"
unset settings_file

# Drive Z: is the Linux file system's root.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
# Qt names the memo file on drive Z: with forward slashes.
program_memo_path() { echo "Z:$memo_file"; }

# The box probe, built for Windows: Wine hands a program no variable that
# starts with QT_, but passes WINEQT_X on as QT_X.
unset QT_PLUGIN_PATH QT_QPA_GENERIC_PLUGINS
export VLPAD_BOX_TEXTS VLPAD_BAR_TEXTS
VLPAD_BOX_TEXTS=$(windows_path "$box_texts")
VLPAD_BAR_TEXTS=$(windows_path "$bar_texts")
export WINEQT_PLUGIN_PATH
WINEQT_PLUGIN_PATH=$(windows_path "$VLPAD_WINDOWS_BUILD_DIR/tests/wine/plugins")
export WINEQT_QPA_GENERIC_PLUGINS=boxtext

# Each test has the prefix's Wine session to itself, from a clean start to
# its end: what a test before left running in the prefix (a copy it killed,
# Wine's desktop process on another X server) ends before this one starts,
# and every process this one started in the prefix ends with it.
# wineserver -k ends the session of WINEPREFIX alone, and writes its
# registry out first.
end_wine_session() { wineserver -k 2>/dev/null || true; }
end_wine_session
eval "x11_$(declare -f cleanup)"
cleanup() {
    local status=$?
    set +e
    (exit "$status")
    x11_cleanup
    end_wine_session
}

# The user's settings in Wine's registry and the recovery copies' folder
# (%LOCALAPPDATA%\vlpad, where Wine's programs keep their state) start
# empty.
settings_key='HKCU\Software\KWR\vl'
local_app_data="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local"
recovery_dir="$local_app_data/vlpad"
"$wine64" reg delete 'HKCU\Software\KWR' /f >/dev/null 2>&1 || true
rm -rf "$recovery_dir"

install_app() {
    mkdir -p "$(dirname "$app_dir")"
    unzip -q "$zip_file" -d "$(dirname "$app_dir")"
    [ -f "$app_dir/vlpad.exe" ] || fail "the zip holds no vlpad/vlpad.exe"
}

# The memo pad's top-level window: Wine's X windows are titled as the
# program titles them (its boxes "Vellon", its input method's window
# "Default IME").
# A test that runs the Linux build beside sets linux_app for it.
eval "x11_$(declare -f memo_window)"
memo_window() {
    if [ -n "${linux_app:-}" ]; then
        x11_memo_window
    else
        xdotool search --all --pid "$app_pid" --name '^vlpad$' 2>/dev/null | first_line
    fi
}

# Wine gives its window the keyboard itself (XSetInputFocus), which the
# window manager does not report as its active window.
window_active() { [ -n "${linux_app:-}" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || window_focused; }

# Under Wine the window that Qt shows as a tool window (no task bar button)
# takes the keyboard only when it is activated as it is first mapped, which
# Wine and the window manager decide: where it has not taken it, the test
# clicks into the main memo, as the user would.
# A start that asks a question at once may show the box before the window
# was ever shown: the window is then found once it is.
window_or_box_shown() { window_mapped || shown_box Vellon >/dev/null; }
await_window() {
    wait_until "${start_timeout:-30}" window_or_box_shown ||
        fail "the memo window did not appear: $(cat "$work/vlpad.log")"
    window=$(memo_window)
    wait_until 5 window_or_box_active && return 0
    click_client 120 60
    wait_until 5 window_or_box_active || fail "the memo window did not take the keyboard, even clicked"
}
eval "x11_$(declare -f click_client)"
click_client() {
    [ -n "${window:-}" ] || window=$(memo_window)
    x11_click_client "$@"
}

# The probe names its files by the box's Windows handle, which X does not
# know: the boxes are told apart by their titles, and the files of a box
# that was answered are removed. A closed box's file has a number after the
# handle.
shown_box() { # shown_box TITLE
    local id file
    id=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | first_line)
    [ -n "$id" ] || return 1
    for file in "$box_texts"/*; do
        [[ $(basename "$file") == *.* ]] && continue
        if [ -s "$file" ] && [ "$(head -n 1 "$file")" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
box_text() { # box_text ID
    local file title
    title=$(xdotool getwindowname "$1")
    for file in "$box_texts"/*; do
        [ "$(head -n 1 "$file")" = "$title" ] && tail -n +2 "$file" && return 0
    done
    return 1
}
key_in_box() { # key_in_box ID KEY
    local title
    title=$(xdotool getwindowname "$1")
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "$2"
    wait_until 5 box_closed "$1" || fail "$2 did not close the box saying '$(box_text "$1")'"
    local file
    for file in "$box_texts"/*; do
        [ -e "$file" ] && [ "$(head -n 1 "$file")" = "$title" ] && rm -f "$file"
    done
    return 0
}

# A setting as Wine's registry holds it: "TYPE VALUE", or nothing.
stored_setting() { # stored_setting NAME
    "$wine64" reg query "$settings_key" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v n="$1" '$1 == n { print $2, $3 }'
}

# Puts TEXT into the focused memo through the clipboard, exactly: xdotool's
# typing of characters outside the keyboard map garbles them under Wine.
paste_text() { # paste_text TEXT
    offer_text "$1"
    xdotool key ctrl+v
}
