#!/usr/bin/env bash
# In a folder that refuses the user a new file, Save writes the memo file in
# place. On a full disk the room for a longer memo is refused before a byte
# of the old file changes: the ordinary notice, and the old file whole.
# Where the write is cut short over the old bytes all the same (a file with
# holes, which take room as they are written), the notice says that the
# file is incomplete and that the recovery copy holds the text, which it
# does. Neither makes the watch ask about a change made elsewhere, and once
# there is room Save writes the memo. A Save that writes over a change made
# elsewhere, which the window's bar asks about, and is cut short over it
# answers the question, as one that goes through does: the file holds
# neither the change nor the memo.
source "$(dirname "$0")/lib.sh"

# Root mounts a small file system of its own as the program's folder, and
# fills it; elsewhere (or where mounting is refused) a file size limit on
# the program plays the full disk.
small_disk=""
if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$app_dir"
    if mount -t tmpfs -o size=48m,mode=0755 tmpfs "$app_dir" 2>/dev/null; then
        small_disk=yes
        trap 'status=$?; umount -l "$app_dir"; (exit $status); cleanup' EXIT
    fi
fi
install_app
prepare_user
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$app_dir"
    as_user test -x "$app_dir/vlpad" ||
        fail "nobody cannot reach $app_dir: every folder above it must be open to others"
    own() { chown 65534:65534 "$@"; }
else
    own() { :; }
fi
copy_folder="$user_home/.local/state/vlpad"
# BOXES boxes shown so far, BARS messages in the window's bar (where the
# watch asks, and tells of a file it cannot read), and the bar closed.
nothing_more() { # nothing_more BOXES BARS
    [ "$(boxes_shown)" -eq "$1" ] && [ "$(bars_opened)" -eq "$2" ] && bar_closed
}
# The disk full but for 64 kB, or the program limited to files of 100,000
# bytes.
fill_disk() {
    if [ -n "$small_disk" ]; then
        local free
        free=$(($(stat -f -c '%a * %S' "$app_dir")))
        head -c $((free - 65536)) /dev/zero >"$app_dir/filler"
    else
        prlimit --pid "$app_pid" --fsize=100000:
    fi
}
free_disk() {
    if [ -n "$small_disk" ]; then rm "$app_dir/filler"; else prlimit --pid "$app_pid" --fsize=unlimited:; fi
}
lock_folder() { [ "$(id -u)" -eq 0 ] || chmod 555 "$app_dir"; }
unlock_folder() { [ "$(id -u)" -eq 0 ] || chmod 755 "$app_dir"; }
start_locked() {
    own "$memo_file"
    chmod 640 "$memo_file"
    lock_folder
    start_app_as_user
}
quit_locked() {
    xdotool key ctrl+q
    wait_app_exit
    unlock_folder
}
# The memo file that Save writes over: on the small disk one of holes, else
# a UTF-8 file.
write_old_memo() {
    if [ -n "$small_disk" ]; then
        truncate -s 200000 "$memo_file"
    else
        { printf '\xef\xbb\xbf'; printf 'メ%.0s' $(seq 40000); } >"$memo_file"
    fi
}
# The notice of a Save cut short on the full disk, word for word: its window
# id.
expect_cut_short_notice() {
    expect_box Vellon "テキストを保存できませんでした。
$memo_file
$reason
ファイルは途中までしか書き込まれていません。
テキストは復元用のコピーに残してあります。"
}
paste_memo() { # paste_memo TEXT: the memo's text replaced by TEXT
    offer_text "$1"
    click_client 150 100
    xdotool key --clearmodifiers ctrl+a ctrl+v
}

# A longer memo on a full disk: the old file stays as it was.
printf 'old\r\n' >"$memo_file"
cp "$memo_file" "$work/old"
start_locked
fill_disk
paste_memo "$(head -c 150000 /dev/zero | tr '\0' n)"
press Save
if [ -n "$small_disk" ]; then reason="No space left on device"; else reason="File too large"; fi
box=$(expect_box Vellon "テキストを保存できませんでした。
$memo_file
$reason")
cmp -s "$memo_file" "$work/old" || fail "the old memo file changed: $(file_bytes "$memo_file" | head -c 80)"
key_in_box "$box" Return
holds_for "$reaction_ms" "no question about the program's own write" nothing_more 1 0
free_disk
press Save
wait_until 5 bash -c "[ \$(stat -c %s '$memo_file') -eq 150000 ]" || fail "the later save did not go through"
expect_eq "$(boxes_shown)" 1 "boxes after the save that went through"
expect_eq "$(bars_opened)" 0 "messages in the bar"
quit_locked
[ -z "$small_disk" ] || rm -f "$app_dir/filler"

# As long a memo, cut short over the old bytes: on the small disk a file of
# holes, under the size limit a UTF-8 file of three bytes a character,
# whose recovery copy of two bytes a character fits below the limit.
rm -f "$memo_file" "$box_texts"/*
write_old_memo
if [ -n "$small_disk" ]; then
    memo=$(head -c 200000 /dev/zero | tr '\0' m)
    printf %s "$memo" >"$work/expected"
else
    memo=$(printf 'あ%.0s' $(seq 40000))
    { printf '\xef\xbb\xbf'; printf %s "$memo"; } >"$work/expected"
fi
size=$(stat -c %s "$memo_file")
start_locked
fill_disk
paste_memo "$memo"
press Save
box=$(expect_cut_short_notice)
expect_eq "$(iconv -f UTF-16 -t UTF-8 "$copy_folder"/*)" "$memo" "the recovery copy"
expect_eq "$(stat -c %s "$memo_file")" "$size" "the size of the file cut short"
key_in_box "$box" Return
holds_for "$reaction_ms" "no question about the program's own write cut short" nothing_more 1 0
app_running || fail "the write cut short ended the program"
free_disk
press Save
wait_until 5 cmp -s "$memo_file" "$work/expected" ||
    fail "the later save did not write the memo: $(file_bytes "$memo_file" | head -c 80)"
wait_until 5 bash -c "[ -z \"\$(ls -A '$copy_folder')\" ]" || fail "the recovery copy stayed after the save"
expect_eq "$(boxes_shown)" 1 "boxes after the save that went through"
expect_eq "$(bars_opened)" 0 "messages in the bar"
quit_locked

# The same memo, and another program changes the file in place before Save
# (three bytes, which leave the holes around them as they were): the bar
# asks whether to take the change, and Save, told to write over it, is cut
# short.
[ -z "$small_disk" ] || rm -f "$app_dir/filler"
rm -f "$memo_file" "$box_texts"/* "$bar_texts/bar.log"
write_old_memo
start_locked
paste_memo "$memo"
wait_memo "$memo" "the memo pasted over the file"
printf 'ミ' | dd of="$memo_file" bs=1 seek=3 conv=notrunc status=none
expect_bar "メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？"
fill_disk
press Save
answer_box Vellon "メモファイルはほかで変更されています。上書きしますか？" Return
box=$(expect_cut_short_notice)
wait_until 5 bar_closed ||
    fail "the question stayed in the bar after the write cut short over the change"
key_in_box "$box" Return
holds_for "$reaction_ms" "no question after the write cut short over the change" nothing_more 2 1
expect_eq "$(iconv -f UTF-16 -t UTF-8 "$copy_folder"/*)" "$memo" \
    "the recovery copy after the write cut short over the change"
free_disk
press Save
wait_until 5 cmp -s "$memo_file" "$work/expected" ||
    fail "the save after the write cut short over the change did not write the memo"
expect_eq "$(boxes_shown)" 2 "boxes after the save that went through"
quit_locked
