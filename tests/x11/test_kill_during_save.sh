#!/usr/bin/env bash
# Killed outright in the middle of saving a large memo, the memo pad leaves
# the memo file exactly as it was or exactly as saved, never anything between.
source "$(dirname "$0")/lib.sh"
install_app
python3 - "$memo_file" <<'PY'
import sys
line = ("日本語のメモ、試験用の行です。" * 4 + "\r\n").encode("cp932")
open(sys.argv[1], "wb").write(line * (50 * 1024 * 1024 // len(line)))
PY
cp "$memo_file" "$work/old"
{ printf 'x'; cat "$work/old"; } >"$work/new"

for delay in 0.05 0.2 0.4; do
    cp "$work/old" "$memo_file"
    start_app
    xdotool type 'x'
    click_client 24 53 # Save
    sleep "$delay"
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    cmp -s "$memo_file" "$work/old" || cmp -s "$memo_file" "$work/new" ||
        fail "killed after ${delay}s: the memo file is neither the old text nor the new"
done
