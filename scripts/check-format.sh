#!/usr/bin/env bash
# Checks that every C++ file is as clang-format 14 writes it with the
# repository's .clang-format, and lists those that are not.
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r -d '' file; do
    clang-format-14 "$file" | cmp -s - "$file" || unformatted+=("$file")
done < <(find src tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted as clang-format-14 writes them (clang-format-14 -i FILE mends one):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    exit 1
fi
