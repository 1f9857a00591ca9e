#!/usr/bin/env bash
# Makes the Debian package, build-package/vlpad_<version>_amd64.deb, and
# prints its path: installs what is missing, configures the build from the
# package preset (Release, prefix /usr) with Debian's hardening flags (all of them),
# builds it and packs it with CPack, which strips the program and asks
# dpkg-shlibdeps for its dependencies. VLPAD_PACKAGE_BUILD_DIR chooses
# another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/provision.sh --package >&2
build_dir="${VLPAD_PACKAGE_BUILD_DIR:-build-package}"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    # CMake takes CFLAGS, CXXFLAGS and LDFLAGS from the environment at its
    # first configure; the preprocessor's flags (_FORTIFY_SOURCE) go with
    # the compiler's.
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    CXXFLAGS="$CXXFLAGS $CPPFLAGS" cmake --preset package -B "$build_dir" >&2
fi
cmake --build "$build_dir" --parallel "$(nproc)" >&2
(cd "$build_dir" && cpack -G DEB >&2)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
echo "$build_dir/vlpad_${version}_$(dpkg --print-architecture).deb"
