# cmake --install puts the program, its desktop entry and its icon under the
# prefix it is given, staged under DESTDIR when that is set, and nothing into
# the installing user's home; the entry names the program where it will be.
source "$(dirname "$0")/lib.sh"

# The user's data folder lies in the home: the install must not use it.
export XDG_DATA_HOME="$HOME/.local/share"

check_install() { # check_install DESTDIR PREFIX EXPECTED_EXEC
    local stage=$1 prefix=$2
    DESTDIR="$stage" cmake --install "$VLPAD_BUILD_DIR" --prefix "$prefix" >"$work/install.log" ||
        fail "the install into $stage$prefix failed: $(cat "$work/install.log")"
    [ -x "$stage$prefix/vlpad" ] || fail "no program at $stage$prefix/vlpad"
    expect_eq "$(entry_value "$stage$prefix/share/applications/vlpad.desktop" Exec)" "$3" \
        "the entry's Exec, prefix $prefix"
    expect_icon "$stage$prefix/share/icons/hicolor/scalable/apps/vlpad.svg"
    expect_eq "$(find "$HOME" -mindepth 1)" "" "what the install into $stage$prefix put into the home"
}

# Staged: everything lands under DESTDIR, the entry names the final place.
check_install "$work/stage" /opt/vlpad /opt/vlpad/vlpad
expect_eq "$(find "$work/stage" -type f ! -path "$work/stage/opt/vlpad/*")" "" \
    "files staged outside the prefix"
# A prefix with a space: the entry quotes the path, or the desktop would run
# a program named after its first word.
check_install "" "$work/my programs" "\"$work/my programs/vlpad\""

echo "PASS"
