# scripts/run.sh installs the memo pad under the home, registers its desktop
# entry and icon in the user's data folder and, when asked, starts it at
# login or no longer, one line a step with the output in a log it names; it
# moves the memo files of the layout before bin along, shows the error where
# a step fails, and --uninstall removes all but the memo files.
source "$(dirname "$0")/lib.sh"

run_script() { # run_script OPTION...
    "$source_dir/scripts/run.sh" "$@" >"$work/run.out" 2>&1 || fail "run.sh $* failed: $(cat "$work/run.out")"
}

# Fails unless the desktop entry ENTRY exists and starts PREFIX's program.
expect_entry() { # expect_entry ENTRY PREFIX
    expect_eq "$(entry_value "$1" Exec)" "$2/bin/vlpad" "the Exec of $1"
    [ -x "$2/bin/vlpad" ] || fail "no program at $2/bin/vlpad"
}

# By default: installed under the home, registered in ~/.local/share, started
# at login from ~/.config/autostart. A memo pad installed before the program
# moved into bin keeps its memo files and its autostart entry.
prefix="$HOME/.local/opt/vlpad"
mkdir -p "$prefix" "$HOME/.config/autostart" "$HOME/.local/share/applications"
printf 'old memo\r\n' >"$prefix/_vl.txt"
touch "$prefix/vlpad" "$HOME/.config/autostart/vlpad.desktop" "$HOME/.local/share/applications/vlpad.desktop"
run_script --no-start
expect_entry "$HOME/.local/share/applications/$app_id.desktop" "$prefix"
expect_icon "$HOME/.local/share/icons/hicolor/scalable/apps/$app_id.svg"
expect_entry "$HOME/.config/autostart/$app_id.desktop" "$prefix"
expect_eq "$(cat "$prefix/bin/_vl.txt")" "$(printf 'old memo\r')" "the memo moved into bin"
for old in "$prefix/vlpad" "$prefix/_vl.txt" "$HOME/.config/autostart/vlpad.desktop" \
    "$HOME/.local/share/applications/vlpad.desktop"; do
    [ ! -e "$old" ] || fail "$old of the layout before bin is still there"
done
# One line a step, and the log it names holds what the steps printed.
log="$VLPAD_BUILD_DIR/run.log"
grep -qF "$log" "$work/run.out" || fail "run.sh named no log: $(cat "$work/run.out")"
expect_eq "$(grep -vcF "$log" "$work/run.out")" 4 "lines besides the log's name (one a step): $(cat "$work/run.out")"
grep -q 'Installing: .*bin/vlpad' "$log" || fail "the log holds no install: $(cat "$log")"

# The XDG folders and a program folder given relative to where the script
# is started.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
cd "$work"
VLPAD_PREFIX=program run_script --no-start
expect_entry "$work/data/applications/$app_id.desktop" "$work/program"
expect_icon "$work/data/icons/hicolor/scalable/apps/$app_id.svg"
[ ! -e "$work/config/autostart/$app_id.desktop" ] || fail "an autostart entry nobody asked for"
VLPAD_PREFIX=program run_script --autostart --no-start
expect_entry "$work/config/autostart/$app_id.desktop" "$work/program"
VLPAD_PREFIX=program run_script --no-autostart --no-start
[ ! -e "$work/config/autostart/$app_id.desktop" ] || fail "--no-autostart left the autostart entry"
expect_entry "$work/data/applications/$app_id.desktop" "$work/program"

# --no-start started nothing (by now a started program would be running).
for exe in /proc/[0-9]*/exe; do
    case "$(readlink "$exe" 2>/dev/null)" in
    "$prefix/bin/vlpad" | "$work/program/bin/vlpad") fail "run.sh --no-start started the memo pad" ;;
    esac
done

# --uninstall leaves the memo and the picture, and says where they are.
printf 'memo\r\n' >"$work/program/bin/_vl.txt"
mkdir -p "$work/data/vlpad"
touch "$work/data/vlpad/_vl.bmp"
VLPAD_PREFIX=program run_script --autostart --no-start
VLPAD_PREFIX=program run_script --uninstall
expect_eq "$(cd "$work/program" && find . -mindepth 1 | sort | tr '\n' ' ')" "./bin ./bin/_vl.txt " \
    "what --uninstall left in the program folder"
for gone in "$work/data/applications/$app_id.desktop" "$work/data/icons/hicolor/scalable/apps/$app_id.svg" \
    "$work/config/autostart/$app_id.desktop"; do
    [ ! -e "$gone" ] || fail "--uninstall left $gone"
done
grep -qF "$work/program/bin/_vl.txt" "$work/run.out" && grep -qF "$work/data/vlpad/_vl.bmp" "$work/run.out" ||
    fail "--uninstall did not say where the memo files are: $(cat "$work/run.out")"

# A step that fails says so and shows its error.
mkdir -p "$work/broken"
echo garbage >"$work/broken/CMakeCache.txt"
if VLPAD_BUILD_DIR="$work/broken" "$source_dir/scripts/run.sh" --no-start >"$work/run.out" 2>&1; then
    fail "run.sh went on over a build that failed"
fi
grep -q '^\[2/4\] Building' "$work/run.out" && grep -qF "$work/broken/run.log" "$work/run.out" &&
    grep -qi 'error' <(sed -n '/^Failed/,$p' "$work/run.out") ||
    fail "the failed build's error did not show: $(cat "$work/run.out")"

for option in --autostart-please "--uninstall --no-start"; do
    # shellcheck disable=SC2086
    if "$source_dir/scripts/run.sh" $option >"$work/run.out" 2>&1; then
        fail "run.sh took $option"
    fi
    grep -q '^usage: scripts/run.sh' "$work/run.out" || fail "no usage line for $option"
done

echo "PASS"
