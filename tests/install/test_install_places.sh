# cmake --install puts the program into the prefix's bin, its desktop entry,
# metainfo and icon, named by the desktop's ID, under the prefix's share,
# staged under DESTDIR when that is set, and nothing into the installing
# user's home; the entry names the program where it will be.
source "$(dirname "$0")/lib.sh"

# The user's data folder lies in the home: the install must not use it.
export XDG_DATA_HOME="$HOME/.local/share"

check_install() { # check_install DESTDIR PREFIX EXPECTED_EXEC
    local stage=$1 prefix=$2
    DESTDIR="$stage" cmake --install "$VLPAD_BUILD_DIR" --prefix "$prefix" >"$work/install.log" ||
        fail "the install into $stage$prefix failed: $(cat "$work/install.log")"
    [ -x "$stage$prefix/bin/vlpad" ] || fail "no program at $stage$prefix/bin/vlpad"
    local entry="$stage$prefix/share/applications/$app_id.desktop"
    expect_eq "$(entry_value "$entry" Exec)" "$3" "the entry's Exec, prefix $prefix"
    expect_eq "$(entry_value "$entry" Icon)" "$app_id" "the entry's Icon"
    expect_icon "$stage$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
    [ -f "$stage$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo under $stage$prefix"
    expect_eq "$(find "$HOME" -mindepth 1)" "" "what the install into $stage$prefix put into the home"
}

# Staged: everything lands under DESTDIR, the entry names the final place.
check_install "$work/stage" /opt/vlpad /opt/vlpad/bin/vlpad
expect_eq "$(find "$work/stage" -type f ! -path "$work/stage/opt/vlpad/*")" "" \
    "files staged outside the prefix"
# A prefix with a space: the entry quotes the path, or the desktop would run
# a program named after its first word.
check_install "" "$work/my programs" "\"$work/my programs/bin/vlpad\""

echo "PASS"
