#!/usr/bin/env bash
# Builds the memo pad and runs every test: the unit and in-process window
# tests, the tests of the installed program on a private X server, and the
# Debian package's, which makes it with scripts/package.sh. Then
# runs the unit and window tests again, built with clang under the
# sanitizers, builds the Windows release and runs its tests under Wine, and
# checks the source's formatting. Arguments go to every ctest run. Every
# step runs even when one before it failed; the summary names the ones that
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
build_dir="${VLPAD_BUILD_DIR:-build}"
failed=()
# The Debian package is made and checked among them (label package).
scripts/with-x.sh ctest --preset all --test-dir "$build_dir" --parallel "$(nproc)" "$@" ||
    failed+=("tests")
# The in-process test of the X server's clipboard needs a server there too.
VLPAD_BUILD_DIR="$build_dir" scripts/with-x.sh scripts/test-sanitized.sh "$@" ||
    failed+=("sanitized tests")
# The Windows build's unit and window tests, and the release zip's program
# on the X server, compared with the Linux build.
if scripts/build-windows.sh --test; then
    VLPAD_BUILD_DIR="$(realpath "$build_dir")" scripts/with-x.sh ctest --preset windows \
        --test-dir "${VLPAD_WINDOWS_BUILD_DIR:-build-windows}" --parallel "$(nproc)" "$@" ||
        failed+=("Windows tests")
else
    failed+=("Windows build")
fi
scripts/check-format.sh || failed+=("format check")
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
