#!/usr/bin/env bash
# A termination signal or the window manager's close while the notice that
# start-up gives is open (here: the memo file cannot be read) ends the
# program at once, with exit status 0, and stores the size step and the font
# size as they were read, never the defaults over them. A start after them
# comes up at the stored size.
source "$(dirname "$0")/lib.sh"
install_app
mkdir "$memo_file"
mkdir -p "$XDG_CONFIG_HOME"
# As the program writes the file, so that storing the same values leaves it
# byte for byte as it was.
printf '[vl]\nfont=20\nsize=4\n' >"$settings_file"
before=$(file_bytes "$settings_file")
notice="テキストファイルを読み込めませんでした。
$memo_file
Not a regular file"

for how in TERM INT HUP close; do
    launch_app
    expect_box Vellon "$notice" >/dev/null
    if [ "$how" = close ]; then
        wmctrl -i -c "$(memo_window)"
    else
        kill "-$how" "$app_pid"
    fi
    exit_timeout=5 wait_app_exit
    expect_eq "$app_status" 0 "$how during the start-up notice: exit status"
    expect_eq "$(file_bytes "$settings_file")" "$before" "$how during the start-up notice: KWR.conf"
    [ -d "$memo_file" ] || fail "$how during the start-up notice: the folder in the memo file's place went"
done

# The settings that were kept take effect: the window comes up at step 4.
launch_app
answer_box Vellon "$notice" Return
await_window
expect_eq "$(window_size "$window")" "1013 760" "the window at the stored step 4"
quit_unsaved "the start after the signals"
expect_eq "$(file_bytes "$settings_file")" "$before" "KWR.conf after a quit without saving"
