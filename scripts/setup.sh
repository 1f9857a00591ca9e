#!/usr/bin/env bash
# Installs the Debian packages a build needs (scripts/provision.sh), then
# configures the build from its CMake preset and builds it: with --test (the
# default) the memo pad and every test in build, with --app the memo pad
# alone in build-app, with --bench the memo pad and the benchmark programs in
# build-bench. VLPAD_BUILD_DIR chooses another build folder. Quick when
# nothing is missing and nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:---test}" in
--test) preset=tests build_dir="${VLPAD_BUILD_DIR:-build}" targets=() ;;
--app) preset=app build_dir="${VLPAD_BUILD_DIR:-build-app}" targets=(--target vlpad) ;;
--bench) preset=bench build_dir="${VLPAD_BUILD_DIR:-build-bench}" targets=() ;;
*) echo "usage: scripts/setup.sh [--test | --app | --bench]" >&2 && exit 2 ;;
esac

scripts/provision.sh "${1:---test}"

# A build folder that is configured already keeps its options: the build
# configures itself again where the CMake files changed.
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake --preset "$preset" -B "$build_dir"
fi
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
