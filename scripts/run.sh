#!/usr/bin/env bash
# Builds the memo pad, installs it under the home (VLPAD_PREFIX, by default
# ~/.local/opt/vlpad, the program in its bin folder with the memo files
# beside it), adds it to the desktop's menu and starts it. Prints one line a
# step; what the steps print goes to a log file that it names, and where a
# step fails it shows the error.
#   --autostart     also starts it at every login from now on
#   --no-autostart  no longer starts it at login
#   --no-start      does everything else but starts nothing
#   --uninstall     removes the program, its menu and autostart entries and
#                   its icon, and keeps the memo and the picture
set -euo pipefail
usage="usage: scripts/run.sh [--autostart | --no-autostart] [--no-start] | --uninstall"
autostart="" start=yes uninstall=""
for option; do
    case "$option" in
    --autostart) autostart=add ;;
    --no-autostart) autostart=remove ;;
    --no-start) start="" ;;
    --uninstall) uninstall=yes ;;
    *) echo "$usage" >&2 && exit 2 ;;
    esac
done
[ -z "$uninstall" ] || [ $# -eq 1 ] || { echo "$usage" >&2 && exit 2; }
# The desktop entry names the program by this path, so it must not depend on
# where the script was started from.
prefix=$(realpath -m "${VLPAD_PREFIX:-$HOME/.local/opt/vlpad}")
cd "$(dirname "$0")/.."
source_dir=$PWD

app_id=io.github.vlpad.vlpad
program="$prefix/bin/vlpad"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
menu_entry="$data_home/applications/$app_id.desktop"
menu_icon="$data_home/icons/hicolor/scalable/apps/$app_id.svg"
autostart_entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/$app_id.desktop"
# What the install puts under the prefix besides the program.
installed_data=("share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg" share/doc/vlpad/copyright share/doc/vlpad/changelog.gz
    share/man/man1/vlpad.1.gz)
# Where the memo pad kept its memo files before the program moved into bin,
# and the names of its entries then.
old_program="$prefix/vlpad"
old_entries=("$data_home/applications/vlpad.desktop" "$data_home/icons/hicolor/scalable/apps/vlpad.svg"
    "$prefix/share/applications/vlpad.desktop" "$prefix/share/icons/hicolor/scalable/apps/vlpad.svg")
old_autostart_entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/vlpad.desktop"

# The memo pad when it runs from PATH.
running_from() { # running_from PATH
    local exe
    for exe in /proc/[0-9]*/exe; do
        [ "$(readlink "$exe" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

# Says where the memo file and the picture file are, of those that exist.
tell_memo_files() {
    local file found=""
    for file in "$prefix/bin/_vl.txt" "$prefix/bin/_vl.bmp" "$data_home/vlpad/_vl.txt" "$data_home/vlpad/_vl.bmp"; do
        if [ -e "$file" ]; then
            [ -n "$found" ] || echo "Kept the memo files:"
            echo "    $file"
            found=yes
        fi
    done
    [ -n "$found" ] || echo "There was no memo file to keep."
}

if [ -n "$uninstall" ]; then
    ! running_from "$program" || echo "vlpad is still running; it keeps its text until you end it."
    rm -f "$program" "$old_program" "$menu_entry" "$menu_icon" "$autostart_entry" "$old_autostart_entry" \
        "${old_entries[@]}"
    for file in "${installed_data[@]}"; do
        rm -f "${prefix:?}/$file"
    done
    # The folders the install made, where nothing else is left in them.
    find "$prefix" -depth -mindepth 1 -type d -empty -delete 2>/dev/null || true
    rmdir "$prefix" 2>/dev/null || true
    echo "Removed vlpad from $prefix, the desktop's menu and the autostart entries."
    tell_memo_files
    exit 0
fi

# The memo pad alone, in a build folder of its own: the tests' build is
# scripts/test.sh's.
build_dir="${VLPAD_BUILD_DIR:-build-app}"
mkdir -p "$build_dir"
log="$(realpath "$build_dir")/run.log"
: >"$log"
step=0
steps=4
[ -z "$start" ] || steps=5
# Runs COMMAND as the next step, its output into the log; the package
# manager's notice that it waits for another program shows here too. Where it
# fails, the first errors in the log show, or its end.
run_step() { # run_step WHAT COMMAND...
    step=$((step + 1))
    echo "[$step/$steps] $1"
    shift
    local status from
    from=$(($(wc -l <"$log") + 1))
    set +e
    "$@" 2>&1 | tee -a "$log" | grep --line-buffered '^Waiting for the package manager'
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        echo "Failed. The output is in $log; what stopped it:" >&2
        tail -n +"$from" "$log" >"$log.step"
        if grep -q -m 1 -E '(error|Error|ERROR)[: ]' "$log.step"; then
            grep -m 5 -E -A 4 '(error|Error|ERROR)[: ]' "$log.step" >&2
        else
            tail -n 20 "$log.step" >&2
        fi
        rm -f "$log.step"
        exit "$status"
    fi
}

install_program() {
    cmake --install "$build_dir" --prefix "$prefix"
    # Before the program moved into bin its memo files were beside it at the
    # prefix's top: they move with it.
    local file
    for file in _vl.txt _vl.bmp; do
        if [ -e "$prefix/$file" ] && [ ! -e "$prefix/bin/$file" ]; then
            mv "$prefix/$file" "$prefix/bin/$file"
            echo "Moved $prefix/$file to $prefix/bin/$file"
        fi
    done
    rm -f "$old_program" "${old_entries[@]}"
}

register() {
    install -D -m 644 "$prefix/share/applications/$app_id.desktop" "$menu_entry"
    install -D -m 644 "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" "$menu_icon"
    case "$autostart" in
    add) install -D -m 644 "$menu_entry" "$autostart_entry" ;;
    remove) rm -f "$autostart_entry" ;;
    esac
    rm -f "$old_autostart_entry"
}

if running_from "$old_program"; then
    echo "vlpad runs from $old_program: end it (End, or Ctrl+S) and run this again." >&2
    exit 1
fi
# An autostart entry of the old name stays the user's choice.
[ ! -e "$old_autostart_entry" ] || [ -n "$autostart" ] || autostart=add
echo "What each step prints goes to $log"
run_step "Installing the Debian packages the memo pad needs" scripts/provision.sh --app
run_step "Building the memo pad in $build_dir" env VLPAD_BUILD_DIR="$build_dir" scripts/setup.sh --app
run_step "Installing it into $prefix" install_program
case "$autostart" in
add) registered="to the desktop's menu and to the programs started at login" ;;
remove) registered="to the desktop's menu, and no longer to the programs started at login" ;;
*) registered="to the desktop's menu" ;;
esac
run_step "Adding it $registered" register

if [ -n "$start" ]; then
    step=$((step + 1))
    echo "[$step/$steps] Starting vlpad ($program)"
    nohup "$program" >/dev/null 2>&1 &
fi
