# scripts/package.sh makes vlpad_<version>_<arch>.deb as a Debian developer
# expects it: the program stripped in /usr/bin with the dependencies that
# dpkg-shlibdeps found, its desktop entry, AppStream metainfo and icon named
# by the desktop's ID, a copyright file, a changelog and a manual page; the
# version of the project everywhere; lintian reports no error and
# appstreamcli finds the metainfo valid.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vlpad-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect_eq() { [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"; }

VLPAD_PACKAGE_BUILD_DIR="$package_build_dir" "$source_dir/scripts/package.sh" >"$work/path" 2>"$work/package.log" ||
    fail "scripts/package.sh failed: $(tail -n 30 "$work/package.log")"
deb=$(cat "$work/path")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$VLPAD_BUILD_DIR/CMakeCache.txt")
expect_eq "$(basename "$deb")" "vlpad_${version}_$(dpkg --print-architecture).deb" "the package's name"

field() { dpkg-deb -f "$deb" "$1"; }
expect_eq "$(field Package) $(field Version)" "vlpad $version" "the package and its version"
case "$(field Depends)" in
*libqt6widgets6*libxcb1*) ;;
*) fail "the dependencies do not name what the program links: $(field Depends)" ;;
esac

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
for file in usr/bin/vlpad "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" usr/share/doc/vlpad/copyright \
    usr/share/doc/vlpad/changelog.gz usr/share/man/man1/vlpad.1.gz; do
    [ -f "$root/$file" ] || fail "the package holds no $file: $(dpkg-deb -c "$deb")"
done
readelf -S "$root/usr/bin/vlpad" | grep -q '\.symtab\|\.debug_' && fail "the program is not stripped"
entry="$share/applications/$app_id.desktop"
expect_eq "$(sed -n 's/^Exec=//p' "$entry") $(sed -n 's/^Icon=//p' "$entry")" "/usr/bin/vlpad $app_id" \
    "the desktop entry's Exec and Icon"
expect_eq "$(zcat "$share/doc/vlpad/changelog.gz" | head -n 1 | sed 's/^vlpad (\([^)]*\)).*/\1/')" "$version" \
    "the changelog's version"

metainfo="$share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q '<summary>[^<]' "$metainfo" || fail "no English summary in the metainfo"
grep -q '<summary xml:lang="ja">[^<]' "$metainfo" || fail "no Japanese summary in the metainfo"
grep -q '<image>https://[^<]*screenshot\.png</image>' "$metainfo" || fail "no screenshot in the metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$work/appstream.log")"

# lintian says so when it runs as root; only its tags count.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'running with root privileges' "$work/lintian.log")"
grep -v 'running with root privileges' "$work/lintian.log" || true
echo "PASS"
