#!/usr/bin/env bash
# Builds the memo pad, installs it into its own folder (VLPAD_PREFIX, by
# default ~/.local/opt/vlpad, where it keeps its memo files), registers its
# desktop entry and icon in the user's data folder and starts it.
#   --autostart     also starts it at every login from now on
#   --no-autostart  no longer starts it at login
#   --no-start      does everything else but starts nothing
set -euo pipefail
usage="usage: scripts/run.sh [--autostart | --no-autostart] [--no-start]"
autostart="" start=yes
for option; do
    case "$option" in
    --autostart) autostart=add ;;
    --no-autostart) autostart=remove ;;
    --no-start) start="" ;;
    *) echo "$usage" >&2 && exit 2 ;;
    esac
done
# The desktop entry names the program by this path, so it must not depend on
# where the script was started from.
prefix=$(realpath -m "${VLPAD_PREFIX:-$HOME/.local/opt/vlpad}")
cd "$(dirname "$0")/.."
# The memo pad alone, in a build folder of its own: the tests' build is
# scripts/test.sh's.
build_dir="${VLPAD_BUILD_DIR:-build-app}"
VLPAD_PREFIX="$prefix" VLPAD_BUILD_DIR="$build_dir" scripts/setup.sh --app
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/vlpad.desktop"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
install -D -m 644 "$entry" "$data_home/applications/vlpad.desktop"
install -D -m 644 "$prefix/share/icons/hicolor/scalable/apps/vlpad.svg" \
    "$data_home/icons/hicolor/scalable/apps/vlpad.svg"

autostart_entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/vlpad.desktop"
case "$autostart" in
add) install -D -m 644 "$entry" "$autostart_entry" ;;
remove) rm -f "$autostart_entry" ;;
esac

if [ -n "$start" ]; then
    nohup "$prefix/vlpad" >/dev/null 2>&1 &
    echo "vlpad started from $prefix"
fi
