#!/usr/bin/env bash
# Measures the memo pad's start-up, memory, idle cost, typing and memo
# storage beside reference programs built here, on a private X server, and
# prints the tables of figures. Takes about twenty-five minutes; --quick
# makes a short run that only shows the suite works. Figures never make it
# fail.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${VLPAD_BENCH_BUILD_DIR:-build-bench}"
VLPAD_BUILD_DIR="$build_dir" scripts/setup.sh --bench
scripts/with-x.sh bench/run-suite.sh "$build_dir" "$@"
