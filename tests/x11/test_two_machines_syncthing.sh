#!/usr/bin/env bash
# One memo on two machines kept in step by Syncthing: two daemons on
# 127.0.0.1 share a folder, and two memo pads, each on an X server and in a
# home of its own, keep their memo file as a symbolic link into their side
# of it. A Save on one shows in the other's memo without a question; when
# both were edited before either saved, the second is asked, and nothing
# typed on either side is lost.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/syncthing.sh"
question="メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"

declare -A side_display side_pid side_window
for side in a b; do
    mkdir -p "$work/$side/sync" "$work/$side/home" "$work/$side/run" "$work/$side/boxes" "$work/$side/bars"
    chmod 700 "$work/$side/run"
    cmake --install "$VLPAD_BUILD_DIR" --prefix "$work/$side/prefix" >/dev/null
    mv "$work/$side/prefix/bin" "$work/$side/app"
done
start_sync_pair "$work/a/sync" "$work/b/sync"
printf 'shared' >"$work/a/sync/_vl.txt"
synced_file_holds() { [ -f "$work/$1/sync/_vl.txt" ] && [ "$(cat "$work/$1/sync/_vl.txt")" = "$2" ]; }
wait_until 30 synced_file_holds b shared || fail "Syncthing did not bring the memo file to b"
for side in a b; do
    ln -s "$work/$side/sync/_vl.txt" "$work/$side/app/_vl.txt"
done

# The helpers of lib.sh act on one memo pad at a time: this one.
on_side() { # on_side a|b
    side=$1
    export DISPLAY="${side_display[$1]}"
    app_pid="${side_pid[$1]:-}"
    window="${side_window[$1]:-}"
    box_texts="$work/$1/boxes"
    bar_texts="$work/$1/bars"
    memo_file="$work/$1/app/_vl.txt"
}

start_side() { # start_side a|b
    start_private_x_server
    side_display[$1]=$DISPLAY
    on_side "$1"
    HOME="$work/$1/home" XDG_CONFIG_HOME="$work/$1/home/.config" \
        XDG_DATA_HOME="$work/$1/home/.local/share" XDG_STATE_HOME="$work/$1/home/.local/state" \
        XDG_RUNTIME_DIR="$work/$1/run" VLPAD_BOX_TEXTS="$box_texts" VLPAD_BAR_TEXTS="$bar_texts" \
        "$work/$1/app/vlpad" >"$work/vlpad.log" 2>&1 &
    app_pid=$!
    extra_pids+=("$app_pid")
    await_window
    side_pid[$1]=$app_pid
    side_window[$1]=$window
    mv "$work/vlpad.log" "$work/$1/vlpad.log"
}

# Syncthing waits a second for the folder to be quiet before it scans it.
memo_timeout=30

start_side a
start_side b
for side in a b; do
    on_side $side
    wait_memo shared "the memo at start"
done

# A Save on a shows in b without a question.
on_side a
xdotool type --delay 20 ' from a'
press Save
on_side b
wait_memo "shared from a" "a's Save"
expect_eq "$(boxes_shown)" 0 "boxes on b after a's Save"

# Both edited before either saves: a saves first, and b, which has unsaved
# edits, is asked once, in its window's bar. いいえ keeps b's memo, and b's Save then asks
# nothing more; a, whose edits were saved, follows b without a question, and
# Ctrl+Z gives back what a had typed.
on_side b
xdotool type --delay 20 ' and b'
on_side a
xdotool type --delay 20 ' and a'
press Save
wait_until 30 synced_file_holds b "shared from a and a" || fail "Syncthing did not bring a's Save to b"
on_side b
expect_bar "$question"
click_bar 'いいえ(&N)'
window_active || fail "b's window lost the keyboard to the question"
wait_memo "shared from a and b" "いいえ on b"
press Save
on_side a
wait_memo "shared from a and b" "b's Save after いいえ"
xdotool key ctrl+z
wait_memo "shared from a and a" "Ctrl+Z on a after b's Save"
expect_eq "$(boxes_shown)" 0 "boxes on a"
expect_eq "$(bars_opened)" 0 "questions on a"
on_side b
expect_eq "$(boxes_shown)" 0 "boxes on b"
expect_eq "$(bars_opened)" 1 "questions on b"
for side in a b; do
    synced_file_holds $side "shared from a and b" ||
        fail "the memo file of $side holds '$(cat "$work/$side/sync/_vl.txt")'"
done
# Neither side made a conflict copy of its own.
conflicts=$(find "$work/a/sync" "$work/b/sync" -name '*.sync-conflict-*')
[ -z "$conflicts" ] || fail "Syncthing made conflict copies: $conflicts"

for side in a b; do
    on_side $side
    quit_unsaved "the memo pad of $side"
done
