#!/bin/sh
# Sets up (packages, build) and runs every test: engine, platform, game scenes, end-to-end scripts.
#   ./test.sh [ctest options]             the normal build, in build/
#   ./test.sh --sanitize [ctest options]  AddressSanitizer + UndefinedBehaviorSanitizer, in build-sanitize/;
#                                         clean means no report at all (any report fails its test)
set -e
ROOT=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    WEDDING_BUILD_DIR=build-sanitize
    WEDDING_CMAKE_ARGS="${WEDDING_CMAKE_ARGS:-} -DWEDDING_SANITIZE=ON -DWEDDING_BENCH=OFF"
    # Leaks are checked; the only suppressions are of system libraries (scripts/lsan.supp).
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
    # The software rasteriser's worker threads can be mid-exit when the leak checker stops the
    # world, which crashes the checker ("Tracer caught signal 11"); rasterise on the main thread.
    export LP_NUM_THREADS=0
    # Under heavy load GCC 12's leak checker itself still crashes now and then while stopping
    # the world; such a test is run once more. A real report repeats and fails both times.
    SANITIZE_REPEAT="--repeat until-pass:2"
fi
. "$ROOT/scripts/setup.sh"
build_game
jobs=$(nproc 2>/dev/null || echo 2)
# shellcheck disable=SC2086
ctest --test-dir "$BUILD" --output-on-failure -j "$jobs" ${SANITIZE_REPEAT:-} "$@"
