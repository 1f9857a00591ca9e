#!/usr/bin/env bash
# Builds the memo pad, installs it into its own folder (VLPAD_PREFIX, by
# default ~/.local/opt/vlpad, where it keeps its memo files) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
prefix="${VLPAD_PREFIX:-$HOME/.local/opt/vlpad}"
cmake --install "${VLPAD_BUILD_DIR:-build}" --prefix "$prefix" >/dev/null
nohup "$prefix/vlpad" >/dev/null 2>&1 &
echo "vlpad started from $prefix"
