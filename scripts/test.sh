#!/usr/bin/env bash
# Builds the memo pad and runs every test: the unit and in-process window
# tests, and the tests of the installed program on a private X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
build_dir="${VLPAD_BUILD_DIR:-build}"
scripts/with-x.sh ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
