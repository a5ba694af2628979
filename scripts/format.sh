#!/bin/sh
# clang-format (.clang-format, Debian's clang-format 14) over every C++ file of the tree.
#   scripts/format.sh check    lists the files that differ and fails if any does
#   scripts/format.sh apply    rewrites them in place
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
# A tarball (or a machine without git) has no index to ask: the same files, found on disk.
if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./out \) -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi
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
