#!/bin/sh
# clang-format (.clang-format, Debian's clang-format 14) over every C++ file git tracks.
#   scripts/format.sh check    lists the files that differ and fails if any does
#   scripts/format.sh apply    rewrites them in place
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
files=$(git ls-files '*.cpp' '*.h')
case "${1:-check}" in
    apply) echo "$files" | xargs -P "$(nproc 2>/dev/null || echo 2)" -n 20 clang-format -i --style=file ;;
    check)
        bad=$(echo "$files" | xargs -P "$(nproc 2>/dev/null || echo 2)" -n 20 sh -c \
            'for f; do clang-format --style=file "$f" | cmp -s "$f" - || echo "$f"; done' sh)
        if [ -n "$bad" ]; then
            echo "$bad"
            echo "format: these files differ from .clang-format (scripts/format.sh apply rewrites them)"
            exit 1
        fi
        echo "format: clean" ;;
    *) echo "usage: scripts/format.sh check|apply"; exit 2 ;;
esac
