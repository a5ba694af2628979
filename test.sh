#!/bin/sh
# Sets up (packages, build) and runs every test: engine, platform, game scenes, end-to-end scripts.
set -e
ROOT=$(cd "$(dirname "$0")" && pwd)
. "$ROOT/scripts/setup.sh"
build_game
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$BUILD" --output-on-failure -j "$jobs" "$@"
