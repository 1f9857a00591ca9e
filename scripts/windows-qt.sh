#!/usr/bin/env bash
# Builds the part of Qt that the Windows memo pad needs, once, into a cache
# outside the checkout that later runs reuse, and prints its folder. Qt is
# Debian's own source of the Qt the Linux build uses, cross-compiled with
# mingw-w64 against Debian's host Qt tools (moc, rcc, uic). Expects the
# packages of scripts/build-windows.sh. VLPAD_CACHE_DIR chooses the cache.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${qt_version%%+*}
cache="${VLPAD_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vlpad}"
prefix="$cache/qt-$upstream-mingw64"
# The modules and plugins the memo pad loads: Core, Gui, Widgets, Test, the
# windows and offscreen platforms and the JPEG reader (Network is built
# with them, as it was when the program used it: leaving it out now would
# change the options and so build the cache again). Debian's source lacks the Windows tablet
# header, and Direct2D's plugin would need DirectWrite 3.
configure_options=(-release -shared
    -nomake examples -nomake tests -no-dbus -no-opengl -no-feature-vulkan -no-icu
    -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-ssl -no-feature-gssapi -no-feature-zstd
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -qt-host-path /usr -- -GNinja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
# Written last, with the options Qt was built with: a cache without it is a
# build that was cut short, one with other options is built again.
complete="$prefix/.complete"
stamp=$(printf '%s\n' "${configure_options[@]}")
# Qt's translations are not built: .qm files are the same on every
# platform, so Debian's go where Qt for Windows looks for its own.
add_translations() {
    mkdir -p "$prefix/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
}
if [ -f "$complete" ] && [ "$(cat "$complete")" = "$stamp" ]; then
    [ -f "$prefix/translations/qtbase_ja.qm" ] || add_translations
    echo "$prefix"
    exit 0
fi

work="$cache/qt-$upstream-work"
rm -rf "$work" "$prefix"
mkdir -p "$work"

# apt-get source with a sources list, package lists and download cache of
# its own, so the system's apt configuration stays as it is. The mirror is
# the one the system uses for Debian.
mirror=$(sed -n 's|^URIs: *\(http[^ ]*/debian\)/*$|\1|p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    head -n 1 || true)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${mirror:-http://deb.debian.org/debian} $suite main" \
    >"$apt_dir/sources.list"
apt_options=(-q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
echo "Fetching the source of Qt $qt_version" >&2
apt-get "${apt_options[@]}" update >"$work/apt.log" 2>&1
(cd "$work" && apt-get "${apt_options[@]}" source --only-source "qt6-base=$qt_version" >>"$work/apt.log" 2>&1) ||
    { tail -n 20 "$work/apt.log" >&2; exit 1; }
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

echo "Configuring Qt for Windows in $work/build" >&2
mkdir -p "$work/build"
(cd "$work/build" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" >"$work/configure.log" 2>&1) ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }

echo "Building Qt for Windows (about 3,000 CPU-seconds)" >&2
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; exit 1; }
rm -rf "$work"
add_translations
echo "$stamp" >"$complete"
echo "$prefix"
