#!/usr/bin/env bash
# Odd and broken memo files never crash the memo pad nor hold up its start,
# and what it reads whole it writes back whole.
source "$(dirname "$0")/lib.sh"
install_app

# The soak reads a 100 MB memo (1.7 million lines, within the two million
# the memo pad holds) and a line of 10 MB; the fast run a tenth.
big=$((10 * 1048576))
[ -z "${VLPAD_SOAK:-}" ] || big=$((100 * 1048576))

# Files the memo pad reads and leaves as they were when it quits unsaved.
declare -A readable=(
    [invalid-cp932]='printf "ok\x82\r\n\x81\x0a\x80\xa0\xfd\xfe\xff\x85\x40end\x82"'
    [nul-bytes]='printf "a\0b\0\0c\r\n"'
    [one-long-line]="head -c $((big / 10)) /dev/zero | tr '\\0' x"
    [huge]="yes 日本語のメモの行です、試験用。日本語のメモの行です、試験用。 | head -n $((big / 61)) | iconv -f UTF-8 -t CP932"
    [utf8-with-bom]='printf "\xef\xbb\xbf\xe3\x83\xa1\xe3\x83\xa2 \xf0\x9f\x98\x80\r\n"'
    [utf8-without-bom]='printf "\xe3\x83\xa1\xe3\x83\xa2\r\n"'
    [empty]='true'
)
for name in "${!readable[@]}"; do
    bash -c "${readable[$name]}" >"$memo_file"
    cp "$memo_file" "$work/before"
    start_timeout=60 start_app
    quit_unsaved "$name"
    cmp -s "$memo_file" "$work/before" || fail "$name: the memo file changed without a save"
done

# What the memo pad reads whole, it saves back byte for byte.
for name in nul-bytes utf8-with-bom utf8-without-bom one-long-line; do
    bash -c "${readable[$name]}" >"$memo_file"
    cp "$memo_file" "$work/before"
    start_timeout=60 start_app
    save_and_quit "$name"
    cmp -s "$memo_file" "$work/before" || fail "$name: a save changed the memo: $(file_bytes "$memo_file" | head -c 80)"
done

# A link is followed, and stays a link.
printf 'linked\r\n' >"$work/target.txt"
ln -sf "$work/target.txt" "$memo_file"
start_app
xdotool type --delay 20 'x'
save_and_quit symlink
[ -L "$memo_file" ] || fail "the link was replaced by a file"
expect_eq "$(cat "$work/target.txt")" "$(printf 'xlinked\r')" "the link's target after a save"
rm "$memo_file"

# A pipe or a device in the file's place is refused with a notice, at once,
# and is still there afterwards.
for kind in fifo device; do
    if [ "$kind" = fifo ]; then mkfifo "$memo_file"; else ln -s /dev/zero "$memo_file"; fi
    "$app_dir/vlpad" >"$work/vlpad.log" 2>&1 &
    app_pid=$!
    answer_box Vellon "テキストファイルを読み込めませんでした。
$memo_file
Not a regular file" Return
    await_window
    xdotool type --delay 20 'typed'
    press Save
    answer_box Vellon "テキストを保存できませんでした。
$memo_file
Not a regular file" Return
    app_running || fail "$kind: a refused save ended the program"
    if [ "$kind" = fifo ]; then
        [ -p "$memo_file" ] || fail "the pipe was replaced"
    else
        expect_eq "$(readlink "$memo_file")" /dev/zero "the link to a device"
    fi
    quit_unsaved "$kind"
    rm -f "$memo_file"
done
