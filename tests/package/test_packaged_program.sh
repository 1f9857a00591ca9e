# The packaged program, run from a folder the user may not write as the
# package's /usr/bin is, keeps the memo, the picture and the recovery copy's
# name in the user's data folder, writes nothing beside itself, and finds the
# memo there at its next start.
source "$(dirname "$0")/../x11/lib.sh"
source "$(dirname "$0")/lib.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$VLPAD_BUILD_DIR/CMakeCache.txt")
deb="$package_build_dir/vlpad_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package at $deb"
root="$work/root"
dpkg-deb -x "$deb" "$root"
app_dir="$root/usr/bin"

# Root writes anywhere: the memo pad runs as nobody beside root's files, or
# the folder loses its write permission.
prepare_user
if [ "$(id -u)" -eq 0 ]; then
    as_user test -x "$app_dir/vlpad" || fail "nobody cannot reach $app_dir"
else
    chmod a-w "$app_dir"
    trap 'status=$?; chmod u+w "$app_dir"; (exit $status); cleanup' EXIT
fi
data="$user_home/.local/share/vlpad"
memo_file="$data/_vl.txt"
picture_file="$data/_vl.bmp"
state="$user_home/.local/state/vlpad"

start_app_as_user
xdotool type --delay 20 'kept '
press Save
wait_memo_file "kept " "Save"
# A copy of unsaved text is named from the memo file's full path.
xdotool type --delay 20 'unsaved'
copy="$state/$(percent_encoded "$memo_file")"
wait_until 10 test -s "$copy" || fail "no recovery copy for $memo_file: $(ls -A "$state" 2>&1)"

clip_and_save_red_picture "$picture_file"
to_text_mode
xdotool key ctrl+q
wait_app_exit
expect_eq "$app_status" 0 "exit status"
expect_eq "$(ls -A "$app_dir")" vlpad "files beside the program"

# The next start reads the memo from the user's folder.
start_app_as_user
wait_memo "kept " "the memo at the next start"
xdotool key ctrl+q
wait_app_exit
expect_eq "$(ls -A "$app_dir")" vlpad "files beside the program"
echo "PASS"
