#!/bin/sh
# Fuzzes every parser that reads outside bytes (particle plists, scripts, the command line,
# images, label text) and the encodings of labels and dumps (UTF-8, JSON quoting, decimals) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh [SECONDS]   each target for SECONDS (default 5; ./test.sh runs the short run)
#   scripts/fuzz.sh 600         the long run: ten minutes a target, all side by side
# Builds into build-fuzz/ with clang; corpora grow in build-fuzz/corpus/ from tests/fuzz/corpus/.
# A crash stops the run with the input that caused it (build-fuzz/crash-*) and exit status 1.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-5}
BUILD="$ROOT/build-fuzz"
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed; skipped"
    exit 0
fi
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEDDING_FUZZ=ON \
    -DWEDDING_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$jobs" --target fuzzers
TARGETS="plist script command_line image text_layout encodings"
# The targets run side by side (each on one core), so the short run takes SECONDS, not six times it.
for target in $TARGETS; do
    corpus="$BUILD/corpus/$target"
    mkdir -p "$corpus"
    cp -n "$ROOT/tests/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    rm -f "$BUILD/fuzz_$target.status"
    (cd "$BUILD"
     if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "./tests/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 \
        -print_final_stats=1 "$corpus" >"fuzz_$target.log" 2>&1; then
         echo ok >"fuzz_$target.status"
     fi) &
done
wait
status=0
for target in $TARGETS; do
    log="$BUILD/fuzz_$target.log"
    if [ -f "$BUILD/fuzz_$target.status" ]; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
        echo "fuzz $target: ${runs:-?} runs in ${SECONDS_EACH} s, no crash"
    else
        echo "fuzz $target: FAILED (see $log)"
        tail -30 "$log"
        status=1
    fi
done
exit $status
