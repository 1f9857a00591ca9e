#!/usr/bin/env bash
# Makes the Wine prefix WINEPREFIX afresh for the tests that run under Wine,
# and waits until Wine has written it whole. Wine's browser and .NET
# runtime are left out: nothing here needs them, and their installers would
# ask for downloads.
set -euo pipefail
: "${WINEPREFIX:?the Wine prefix}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
/usr/lib/wine/wine64 wineboot --init
wineserver -w
