#!/usr/bin/env bash
# Settings that are no regular file: a named pipe or a device in KWR.conf's
# place (also behind a symbolic link) gives the defaults at once and is left
# as it is at the exit, with a warning that names it; a link to a settings
# file is read and written through, and stays a link.
source "$(dirname "$0")/lib.sh"
install_app
mkdir -p "$XDG_CONFIG_HOME"

size_is() { [ "$(window_size "$window")" = "$1" ]; }
expect_warning() { # expect_warning TEXT WHAT
    grep -qF "$1" "$work/vlpad.log" || fail "$2: no warning '$1' in: $(cat "$work/vlpad.log")"
}

# A named pipe: nothing ever writes into it, so a start that opened it
# would wait for good, and SIGTERM would not end it.
mkfifo "$settings_file"
start_app
expect_eq "$(window_size "$window")" "253 190" "a named pipe: window of size step 1"
expect_warning "$settings_file is a named pipe, not a regular file" "a named pipe at start"
kill -TERM "$app_pid"
wait_app_exit
expect_eq "$app_status" 0 "a named pipe: exit status after SIGTERM"
[ -p "$settings_file" ] || fail "a named pipe: replaced by $(stat -c %F "$settings_file")"
expect_warning "were not stored: $settings_file is a named pipe" "a named pipe at the exit"
rm "$settings_file"

# A link to a device node of the test's own (as root, who could replace
# one); else to /dev/null, which only root could replace.
device="$work/zero"
if ! mknod "$device" c 1 5 2>/dev/null; then
    device=/dev/null
fi
ln -s "$device" "$settings_file"
start_app
expect_eq "$(window_size "$window")" "253 190" "a link to a device: window of size step 1"
expect_warning "$device is a device, not a regular file" "a link to a device at start"
press size-right
wait_until 5 size_is "507 380" || fail "the size bar did not work: $(window_size "$window")"
quit_unsaved "a link to a device"
[ -c "$device" ] || fail "the device was replaced by $(stat -c %F "$device")"
expect_eq "$(stat -c '%t %T' "$device")" "1 5" "the device's numbers"
expect_eq "$(readlink "$settings_file")" "$device" "the link to the device"
expect_warning "were not stored: $device is a device" "a link to a device at the exit"
rm "$settings_file"

# A link to a settings file kept elsewhere (a folder of dotfiles): read
# through, and written through at the exit, the link kept.
dotfiles="$work/dotfiles"
mkdir -p "$dotfiles"
printf '[other]\nkey=kept\n\n[vl]\nfont=12\nsize=3\n' >"$dotfiles/KWR.conf"
ln -s "$dotfiles/KWR.conf" "$settings_file"
start_app
expect_eq "$(window_size "$window")" "760 570" "a link to a settings file: size step 3"
press size-left
wait_until 5 size_is "507 380" || fail "the size bar did not work: $(window_size "$window")"
quit_unsaved "a link to a settings file"
expect_eq "$(readlink "$settings_file")" "$dotfiles/KWR.conf" "the link to the settings file"
expect_eq "$(cat "$dotfiles/KWR.conf")" "$(printf '[other]\nkey=kept\n\n[vl]\nfont=12\nsize=2')" \
    "the settings file behind the link"
! grep -q "not stored\|are the defaults" "$work/vlpad.log" ||
    fail "a link to a settings file: $(cat "$work/vlpad.log")"
