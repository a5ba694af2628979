# Shared steps of the sound recipes: a private scratch folder, repeatable sox, seamless loops,
# mp3 encoding and a decode check. Sourced by the recipe scripts; never run alone.
set -euo pipefail

# Fixed number formats for the awk checks, whatever the builder's locale.
export LC_ALL=C

RATE=44100
SOUNDGEN_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SF2=${SOUNDGEN_SF2:-/usr/share/sounds/sf2/FluidR3_GM.sf2}

# Every run gets its own scratch folder, so the per-file build commands can run in parallel.
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/soundgen.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT

# -R: the noise generators start from a fixed seed, so two builds give the same bytes.
sx() { sox -R -V1 "$@"; }

# Mixes files at full level each (plain `sox -m` would divide every input by their count).
mix() {
    local out=$1
    shift
    local args=()
    for f in "$@"; do args+=(-v 1 "$f"); done
    sx -m "${args[@]}" "$out"
}

# seamless_loop IN OUT SECONDS: the first SECONDS of IN, with what comes after them crossfaded
# (equal power) into the start, so the end runs straight into the beginning when looped.
# IN must be longer than SECONDS by the crossfade (0.25 s).
seamless_loop() {
    local in=$1 out=$2 seconds=$3 fade=0.25
    sx "$in" "$SCRATCH/loop_body.wav" trim 0 "$seconds" fade q "$fade"
    sx "$in" "$SCRATCH/loop_tail.wav" trim "$seconds" "$fade" fade q 0 "$fade" "$fade"
    mix "$out" "$SCRATCH/loop_body.wav" "$SCRATCH/loop_tail.wav"
}

# wrap_tail IN OUT SAMPLES: a loop of exactly SAMPLES samples whose decaying tail (everything of IN
# after SAMPLES) is added onto its start, as the tail of the previous round would sound.
wrap_tail() {
    local in=$1 out=$2 samples=$3
    sx "$in" "$SCRATCH/wrap_body.wav" trim 0 "${samples}s"
    sx "$in" "$SCRATCH/wrap_tail.wav" trim "${samples}s"
    mix "$SCRATCH/wrap_mixed.wav" "$SCRATCH/wrap_body.wav" "$SCRATCH/wrap_tail.wav"
    # The mix is as long as the body; trim guards against a tail longer than one round.
    sx "$SCRATCH/wrap_mixed.wav" "$out" trim 0 "${samples}s"
}

# render_abc ABC WAV: ABC notation to MIDI (abc2midi) to audio (fluidsynth, General MIDI soundfont).
render_abc() {
    local abc=$1 wav=$2
    abc2midi "$abc" -o "$SCRATCH/tune.mid" -silent >/dev/null
    # Float output: the renderer never clips; the level is set at the end.
    fluidsynth -n -i -q -F "$SCRATCH/tune_raw.wav" -r "$RATE" -g 0.4 -O float -T wav "$SF2" "$SCRATCH/tune.mid" >/dev/null
    sx "$SCRATCH/tune_raw.wav" -b 32 -e floating-point -c 1 "$wav"
}

# finish IN OUT [KBPS]: mono 44.1 kHz, peak at -1.5 dBFS (headroom for the decoder), mp3 (no tags), then a decode check.
finish() {
    local in=$1 out=$2 bitrate=${3:-96}
    sx "$in" -r "$RATE" -c 1 -b 16 "$SCRATCH/final.wav" gain -n -1.5
    # No ID3 tag and no replay-gain analysis: the file is the encoded audio and LAME's gapless header.
    lame --quiet --noreplaygain -m m -b "$bitrate" --resample 44.1 "$SCRATCH/final.wav" "$SCRATCH/final.mp3"
    check_mp3 "$SCRATCH/final.mp3" "$(basename "$out")"
    mkdir -p "$(dirname "$out")"
    mv -f "$SCRATCH/final.mp3" "$out"
}

# finish_loop IN OUT [KBPS]: as finish, for a loop. It is encoded with 2048 samples of its own end
# before it and of its start after it, so the encoder sees the loop's real neighbours at both ends
# and leaves no tick at the seam; the LAME tag then counts them as delay and padding (mp3loop.py),
# so gapless decoders play exactly the loop.
finish_loop() {
    local in=$1 out=$2 bitrate=${3:-96} context=2048 samples
    sx "$in" -r "$RATE" -c 1 -b 16 "$SCRATCH/final.wav" gain -n -1.5
    samples=$(sox --i -s "$SCRATCH/final.wav")
    sx "$SCRATCH/final.wav" "$SCRATCH/loop_head.wav" trim 0 "${context}s"
    sx "$SCRATCH/final.wav" "$SCRATCH/loop_end.wav" trim "$((samples - context))s"
    sx "$SCRATCH/loop_end.wav" "$SCRATCH/final.wav" "$SCRATCH/loop_head.wav" "$SCRATCH/wrapped.wav"
    lame --quiet --noreplaygain -m m -b "$bitrate" --resample 44.1 "$SCRATCH/wrapped.wav" "$SCRATCH/final.mp3"
    python3 "$SOUNDGEN_DIR/mp3loop.py" "$SCRATCH/final.mp3" "$context"
    check_mp3 "$SCRATCH/final.mp3" "$(basename "$out")"
    mkdir -p "$(dirname "$out")"
    mv -f "$SCRATCH/final.mp3" "$out"
}

# check_mp3 FILE NAME: the file decodes and is neither empty nor silent.
check_mp3() {
    local file=$1 name=$2 stats
    if ! stats=$(sox -V1 -t mp3 "$file" -n stat 2>&1); then
        echo "soundgen: $name does not decode: $stats" >&2
        exit 1
    fi
    local length peak
    length=$(echo "$stats" | awk '/^Length/ {print $3}')
    peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
    if awk -v l="$length" -v p="$peak" 'BEGIN { exit !(l < 0.02 || p < 0.05) }'; then
        echo "soundgen: $name is empty or silent (length $length s, peak $peak)" >&2
        exit 1
    fi
}
