#!/usr/bin/env bash
# The long fault runs: many kills in the middle of a save, and the memo
# codec and memo file load under the fuzzer. Prints what it injected and
# checked. VLPAD_SOAK_ROUNDS (default 100) kills, VLPAD_FUZZ_SECONDS
# (default 300) of fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test

build_dir="${VLPAD_BUILD_DIR:-build}"
export VLPAD_SOAK_ROUNDS="${VLPAD_SOAK_ROUNDS:-100}"
VLPAD_BUILD_DIR="$build_dir" scripts/with-x.sh bash tests/x11/test_kill_during_save.sh
VLPAD_SOAK=1 VLPAD_BUILD_DIR="$build_dir" scripts/with-x.sh bash tests/x11/test_hostile_memo_files.sh
echo "memo files of 100 MB and of one 10 MB line: read, kept, quit"

fuzz_dir="${build_dir}-fuzz"
if [ ! -f "$fuzz_dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -DVLPAD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$fuzz_dir" --target memo_fuzzer --parallel "$(nproc)" >/dev/null
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus/"
# A crash input lands in fuzz/corpus, where the test command replays it from then on.
if ! "$fuzz_dir/fuzz/memo_fuzzer" -max_total_time="${VLPAD_FUZZ_SECONDS:-300}" -max_len=65536 \
    -artifact_prefix=fuzz/corpus/crash- -print_final_stats=1 "$corpus" 2>"$corpus/log"; then
    tail -n 30 "$corpus/log"
    echo "fuzzing: a property broke; the input is in fuzz/corpus" >&2
    exit 1
fi
runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$corpus/log")
echo "fuzzing the memo codec and memo load: inputs run ${runs:-?}, properties broken 0"
