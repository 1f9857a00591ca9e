#!/usr/bin/env bash
# Builds the unit and in-process window tests with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their
# own (the sanitize preset), and runs them; any report fails its test.
# Arguments go to ctest. Expects the packages of scripts/setup.sh --test.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${VLPAD_SANITIZE_BUILD_DIR:-${VLPAD_BUILD_DIR:-build}-sanitize}"
# A debug build keeps Qt's own assertions (an index out of range, say) in the
# code compiled here.
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake --preset sanitize -B "$build_dir" >/dev/null
fi
cmake --build "$build_dir" --target inprocess_tests --parallel "$(nproc)"
# The tests built here are labelled inprocess; the tests of the installed
# program (on the X server, and of the install itself) stay in the normal
# build.
ctest --preset sanitize --test-dir "$build_dir" --parallel "$(nproc)" "$@"
