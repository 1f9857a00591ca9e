#!/usr/bin/env bash
# Installs the Debian packages the memo pad needs to build and run, and with
# --test those its tests and checks need too, then configures and builds it.
# With --bench it installs what the benchmarks need and builds them instead
# of the tests; with --app it builds the memo pad alone. Quick when nothing
# is missing and nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt's own texts (the memos' context menus) and the system's reasons for a
# failed save come in the user's language from the two l10n packages.
packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libxcb-xfixes0-dev libqt6svg6
    fonts-noto-cjk qt6-translations-l10n libc-l10n)
cmake_options=()
build_targets=()
case "${1:-}" in
--test)
    # clang and its sanitizer runtime build the sanitized tests; clang-format
    # checks the source. A Japanese locale and a real input method (fcitx5
    # with mozc) on a D-Bus session. Syncthing, with curl for its REST
    # interface and ss for free ports, keeps a memo in step between two
    # memo pads as between two machines.
    packages+=(xvfb openbox xdotool x11-utils xclip imagemagick wmctrl python3 util-linux procps
        clang libclang-rt-14-dev clang-format
        locales dbus fcitx5 fcitx5-mozc fcitx5-frontend-qt6
        kwin-wayland xwayland weston syncthing curl iproute2
        # The Windows build (scripts/build-windows.sh) and its tests under Wine,
        # with xterm as another program to type in.
        g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils wine wine64 unzip xterm)
    ;;
--app)
    cmake_options=(-DBUILD_TESTING=OFF)
    build_targets=(--target vlpad)
    ;;
--bench)
    packages+=(xvfb openbox x11-utils libxcb-damage0-dev libxcb-xtest0-dev)
    cmake_options=(-DVLPAD_BENCHMARKS=ON -DBUILD_TESTING=OFF)
    ;;
esac

scripts/install-packages.sh "${packages[@]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ "${1:-}" = --test ] && ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
    echo "Generating the ja_JP.UTF-8 locale"
    $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

build_dir="${VLPAD_BUILD_DIR:-build}"
prefix="${VLPAD_PREFIX:-$HOME/.local/opt/vlpad}"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$prefix" \
        "${cmake_options[@]}"
fi
cmake --build "$build_dir" --parallel "$(nproc)" "${build_targets[@]}"
