# Shared steps of the tests of the install and of scripts/run.sh. Each test
# sources this file and runs in a fresh folder with a home of its own.
set -euo pipefail

: "${VLPAD_BUILD_DIR:?the build folder}"

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vlpad-install.XXXXXX")
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME VLPAD_PREFIX
trap 'rm -rf "$work"' EXIT
# The desktop's ID, which names the entries and the icon.
app_id=io.github.vlpad.vlpad

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # expect_eq ACTUAL EXPECTED WHAT
    [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"
}

# The value of a key of a desktop entry's [Desktop Entry] group.
entry_value() { # entry_value FILE KEY
    [ -f "$1" ] || fail "no desktop entry $1"
    sed -n "s/^$2=//p" "$1"
}

# Fails when FILE is not a copy of the icon.
expect_icon() { # expect_icon FILE
    cmp -s "$1" "$source_dir/src/resources/vlpad.svg" || fail "no icon at $1"
}
