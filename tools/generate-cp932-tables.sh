#!/usr/bin/env bash
# Makes src/storage/cp932data.cpp, the CP932 tables that both builds carry,
# from glibc's CP932 converter on this machine. Run it once after a change of
# the generator; tst_cp932glibc tells when the tables and glibc disagree.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++17 -O1 -Wall -Wextra -o "$work/generator" tools/cp932tables-generator.cpp
"$work/generator" >"$work/cp932data.cpp"
clang-format-14 --assume-filename=src/storage/cp932data.cpp <"$work/cp932data.cpp" \
    >src/storage/cp932data.cpp
echo "wrote src/storage/cp932data.cpp"
