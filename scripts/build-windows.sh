#!/usr/bin/env bash
# Makes the Windows release, vlpad-windows-x64.zip, and prints its path:
# installs what is missing from Debian, builds the part of Qt the memo pad
# needs once into a cache outside the checkout (scripts/windows-qt.sh),
# cross-compiles the memo pad with mingw-w64 in build-windows (or
# VLPAD_WINDOWS_BUILD_DIR) from the windows preset and packs vlpad.exe with
# what it loads by CPack's ZIP generator. With --test it builds the tests
# too, which scripts/test.sh runs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"") testing=OFF provision=--windows ;;
--test) testing=ON provision=--windows-test ;;
*) echo "usage: scripts/build-windows.sh [--test]" >&2 && exit 2 ;;
esac
scripts/provision.sh "$provision"
VLPAD_WINDOWS_QT=$(scripts/windows-qt.sh)
export VLPAD_WINDOWS_QT

build_dir="${VLPAD_WINDOWS_BUILD_DIR:-build-windows}"
cmake --preset windows -B "$build_dir" -DBUILD_TESTING="$testing" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
(cd "$build_dir" && cpack -G ZIP >/dev/null)
echo "$build_dir/vlpad-windows-x64.zip"
