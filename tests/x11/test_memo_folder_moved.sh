#!/usr/bin/env bash
# The memo file's folder goes away while the memo pad runs and comes back:
# the program's folder renamed away, changed there and renamed back, and
# the folder that a linked memo file lies in deleted and made again, as a
# sync tool may do. The watch is set again, and later changes are followed.
source "$(dirname "$0")/lib.sh"
install_app

printf 'first' >"$memo_file"
start_app
mv "$app_dir" "$work/away"
# A change in the folder while it is away, told under its old name.
printf 'another file' >"$work/away/other.txt"
holds_for "$reaction_ms" "the memo while its folder is away" memo_is "first"
mv "$work/away" "$app_dir"
printf 'changed once the folder is back' >"$memo_file"
wait_memo "changed once the folder is back" "a change after the folder came back"
expect_eq "$(boxes_shown)" 0 "boxes shown"
expect_eq "$(bars_opened)" 0 "messages in the bar"
quit_unsaved "the program's folder renamed away and back"

mkdir "$work/synced"
printf 'linked' >"$work/synced/_vl.txt"
rm "$memo_file"
ln -s "$work/synced/_vl.txt" "$memo_file"
start_app
rm -r "$work/synced"
holds_for "$reaction_ms" "the memo once its folder was deleted" memo_is "linked"
mkdir "$work/synced"
printf 'made again' >"$work/synced/_vl.txt"
wait_memo "made again" "the linked file in the folder made again"
printf 'and written in place' >"$work/synced/_vl.txt"
wait_memo "and written in place" "a change in place after the folder was made again"
expect_eq "$(boxes_shown)" 0 "boxes shown behind the link"
expect_eq "$(bars_opened)" 0 "messages in the bar behind the link"
quit_unsaved "the linked memo's folder deleted and made again"
