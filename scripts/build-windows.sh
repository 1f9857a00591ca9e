#!/usr/bin/env bash
# Makes the Windows release, vlpad-windows-x64.zip, and prints its path:
# installs what is missing from Debian, builds the part of Qt the memo pad
# needs once into a cache outside the checkout (scripts/windows-qt.sh),
# cross-compiles the memo pad with mingw-w64 in build-windows (or
# VLPAD_WINDOWS_BUILD_DIR) and packs vlpad.exe with what it loads. With
# --test it builds the tests too, which scripts/test.sh runs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-translations-l10n dpkg-dev xz-utils
    wine wine64)
testing=OFF
case "${1:-}" in
"") ;;
--test)
    testing=ON
    packages+=(xvfb openbox xdotool x11-utils xclip imagemagick locales fonts-noto-cjk unzip xterm)
    ;;
*) echo "usage: scripts/build-windows.sh [--test]" >&2 && exit 2 ;;
esac
scripts/install-packages.sh "${packages[@]}"
qt=$(scripts/windows-qt.sh)

build_dir="${VLPAD_WINDOWS_BUILD_DIR:-build-windows}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$testing" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
cmake --build "$build_dir" --target release_zip >/dev/null
echo "$build_dir/vlpad-windows-x64.zip"
