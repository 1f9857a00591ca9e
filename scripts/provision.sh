#!/usr/bin/env bash
# Installs the Debian packages that one kind of build needs, through sudo
# when not root, and nothing else: configuring and building are the other
# scripts' (scripts/setup.sh, scripts/package.sh, scripts/build-windows.sh).
#   --app           build and run the memo pad (the default)
#   --package       and make its Debian package
#   --test          and run every test and check, the Windows build's too
#   --bench         and build and run the benchmarks
#   --windows       build the Windows release
#   --windows-test  and run its tests under Wine
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt's own texts (the memos' context menus) and the system's reasons for a
# failed save come in the user's language from the two l10n packages.
app=(cmake make g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libxcb-xfixes0-dev libqt6svg6
    fonts-noto-cjk qt6-translations-l10n libc-l10n)
# CPack's Debian generator asks dpkg-shlibdeps (dpkg-dev) for the package's
# dependencies, of the programs that file tells it are ELF.
package=(dpkg-dev file)
windows=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-translations-l10n dpkg-dev xz-utils
    wine wine64)
# xterm is the other program whose keys the Wine test of the keyboard's
# return watches.
windows_test=(xvfb openbox xdotool x11-utils xclip imagemagick locales fonts-noto-cjk unzip xterm)
# clang and its sanitizer runtime build the sanitized tests; clang-format
# checks the source. xrandr (x11-xserver-utils) splits a test's X server
# into monitors. A Japanese locale and a real input method (fcitx5 with
# mozc) on a D-Bus session. KWin, weston and sway run XWayland for the
# Wayland tests. Syncthing, with curl for its REST interface and
# ss for free ports, keeps a memo in step between two memo pads as between
# two machines. lintian and appstreamcli check the Debian package.
test=(xvfb openbox xdotool x11-utils x11-xserver-utils xclip imagemagick wmctrl python3 util-linux procps
    clang libclang-rt-14-dev clang-format
    locales dbus fcitx5 fcitx5-mozc fcitx5-frontend-qt6
    kwin-wayland xwayland weston sway syncthing curl iproute2
    lintian appstream)
bench=(xvfb openbox x11-utils libxcb-damage0-dev libxcb-xtest0-dev)

packages=()
japanese_locale=""
case "${1:---app}" in
--app) packages=("${app[@]}") ;;
--package) packages=("${app[@]}" "${package[@]}") ;;
--test)
    packages=("${app[@]}" "${package[@]}" "${test[@]}" "${windows[@]}" "${windows_test[@]}")
    japanese_locale=yes
    ;;
--bench) packages=("${app[@]}" "${bench[@]}") ;;
--windows) packages=("${windows[@]}") ;;
--windows-test) packages=("${windows[@]}" "${windows_test[@]}") ;;
*) echo "usage: scripts/provision.sh [--app | --package | --test | --bench | --windows | --windows-test]" >&2 && exit 2 ;;
esac

scripts/install-packages.sh "${packages[@]}"
if [ -n "$japanese_locale" ] && ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
    echo "Generating the ja_JP.UTF-8 locale"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
