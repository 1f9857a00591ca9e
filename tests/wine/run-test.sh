#!/usr/bin/env bash
# Runs a test program built for Windows under Wine, for ctest:
# run-test.sh PROGRAM [ARG...], in the Wine prefix WINEPREFIX, with the DLLs
# of the folders in VLPAD_WINE_DLL_PATH (separated by colons).
# Wine hands the program no variable that starts with QT_ (a Linux Qt's
# settings would mislead a Windows Qt) but passes WINEQT_X on as QT_X, so
# each QT_ variable of the test's environment is given again so. What the
# program writes to a pipe is lost on the way out of Wine, so Qt Test writes
# its log to a file, printed afterwards.
set -euo pipefail
: "${WINEPREFIX:?the Wine prefix}"
export WINEPREFIX
program=$1
shift
# Drive Z: is the Linux file system's root.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
IFS=: read -r -a dll_dirs <<<"${VLPAD_WINE_DLL_PATH:-}"
WINEPATH=""
for dir in "${dll_dirs[@]}"; do WINEPATH+="${WINEPATH:+;}$(windows_path "$dir")"; done
export WINEPATH
for name in $(compgen -e); do
    case "$name" in QT_*) export "WINE$name=${!name}" ;; esac
done
log=$(mktemp "${TMPDIR:-/tmp}/vlpad-wine-test.XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
WINEDEBUG="${WINEDEBUG:--all}" /usr/lib/wine/wine64 "$program" "$@" -o "$(windows_path "$log"),txt" || status=$?
cat "$log"
exit "$status"
