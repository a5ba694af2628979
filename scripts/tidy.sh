#!/bin/sh
# clang-tidy (.clang-tidy) over the sources a build compiles: the build folder's compile commands.
#   scripts/tidy.sh [BUILD_DIR]     default build/; exits non-zero on any finding
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
[ -f "$BUILD/compile_commands.json" ] || { echo "tidy: no $BUILD/compile_commands.json (build first)"; exit 2; }
jobs=$(nproc 2>/dev/null || echo 2)
# The drawing code of tools/assetgen is left out (see .clang-tidy).
# Parsed against libc++, the library of the clang build (clang cannot parse every libstdc++ 12 use).
run-clang-tidy -p "$BUILD" -j "$jobs" -quiet -extra-arg=-stdlib=libc++ \
    "^$ROOT/(engine|platform|game|hosts|tools/(assetgen/[A-Za-z]+\\.cpp|scenetextures|soundgen|datagen))" > "$BUILD/tidy.log" 2>&1 ||
    { grep -E "warning:|error:" "$BUILD/tidy.log" | sort -u; echo "tidy: findings above (whole log: $BUILD/tidy.log)"; exit 1; }
echo "tidy: clean"
