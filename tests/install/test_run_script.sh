# scripts/run.sh registers the installed desktop entry and icon in the user's
# data folder and, when asked, starts the memo pad at login or no longer.
source "$(dirname "$0")/lib.sh"

run_script() { # run_script OPTION...
    "$source_dir/scripts/run.sh" "$@" >"$work/run.log" 2>&1 || fail "run.sh $* failed: $(cat "$work/run.log")"
}

# Fails unless the desktop entry ENTRY exists and starts PREFIX's program.
expect_entry() { # expect_entry ENTRY PREFIX
    expect_eq "$(entry_value "$1" Exec)" "$2/vlpad" "the Exec of $1"
    [ -x "$2/vlpad" ] || fail "no program at $2/vlpad"
}

# By default: installed under the home, registered in ~/.local/share, started
# at login from ~/.config/autostart.
run_script --autostart --no-start
prefix="$HOME/.local/opt/vlpad"
expect_entry "$HOME/.local/share/applications/vlpad.desktop" "$prefix"
expect_icon "$HOME/.local/share/icons/hicolor/scalable/apps/vlpad.svg"
expect_entry "$HOME/.config/autostart/vlpad.desktop" "$prefix"

# The XDG folders and a program folder given relative to where the script
# is started.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
cd "$work"
VLPAD_PREFIX=program run_script --no-start
expect_entry "$work/data/applications/vlpad.desktop" "$work/program"
expect_icon "$work/data/icons/hicolor/scalable/apps/vlpad.svg"
[ ! -e "$work/config/autostart/vlpad.desktop" ] || fail "an autostart entry nobody asked for"
VLPAD_PREFIX=program run_script --autostart --no-start
expect_entry "$work/config/autostart/vlpad.desktop" "$work/program"
VLPAD_PREFIX=program run_script --no-autostart --no-start
[ ! -e "$work/config/autostart/vlpad.desktop" ] || fail "--no-autostart left the autostart entry"
expect_entry "$work/data/applications/vlpad.desktop" "$work/program"

# --no-start started nothing (by now a started program would be running).
for exe in /proc/[0-9]*/exe; do
    case "$(readlink "$exe" 2>/dev/null)" in
    "$prefix/vlpad" | "$work/program/vlpad") fail "run.sh --no-start started the memo pad" ;;
    esac
done

if "$source_dir/scripts/run.sh" --autostart-please >"$work/run.log" 2>&1; then
    fail "run.sh took an unknown option"
fi
grep -q '^usage: scripts/run.sh' "$work/run.log" || fail "no usage line for an unknown option"

echo "PASS"
