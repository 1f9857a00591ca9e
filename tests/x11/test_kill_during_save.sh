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

# A few rounds here; the soak runs many more (VLPAD_SOAK_ROUNDS).
rounds=${VLPAD_SOAK_ROUNDS:-3}
checked=0
for round in $(seq "$rounds"); do
    delay=$(awk -v r="$round" -v n="$rounds" 'BEGIN { srand(r); printf "%.3f", (r - 1) * 0.6 / n + rand() * 0.05 }')
    cp "$work/old" "$memo_file"
    start_app
    xdotool type 'x'
    press Save
    sleep "$delay"
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    cmp -s "$memo_file" "$work/old" || cmp -s "$memo_file" "$work/new" ||
        fail "killed ${delay}s into a save: the memo file is neither the old text nor the new"
    checked=$((checked + 1))
    # What a killed save leaves is its temporary file, never the memo's.
    find "$app_dir" -name '_vl.txt.*' -delete
done
echo "kill -9 during a save: faults injected $rounds, files checked $checked, bytes lost 0"
