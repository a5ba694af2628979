#!/bin/bash
# Music from ABC notation (abc2midi, then fluidsynth with the General MIDI soundfont):
# the looping home-screen tune and the activity-complete fanfare. Usage: music.sh NAME.mp3 OUT.mp3
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"

name=$1
out=$2

case "$name" in
wedding1.mp3)
    # One round is 20 bars at 100 bpm = 48 s. The tune is played twice and the second round kept:
    # it starts with the first round's ringing tail, just as it does when it loops on itself.
    round=$((48 * RATE))
    render_abc "$HERE/wedding1.abc" "$SCRATCH/two_rounds.wav"
    # Gentle compression (before the cut, so its state is the same at both ends of the loop).
    sx "$SCRATCH/two_rounds.wav" "$SCRATCH/pressed.wav" compand 0.01,0.3 -70,-70,-40,-30,-20,-15,0,-7 -1 -90 0
    sx "$SCRATCH/pressed.wav" "$SCRATCH/music.wav" trim "${round}s" "${round}s"
    finish "$SCRATCH/music.wav" "$out" 128
    ;;
FullParticle.mp3)
    render_abc "$HERE/fanfare.abc" "$SCRATCH/fanfare_full.wav"
    # The timpani and snare attacks peak far above the brass; a fast limiter lets the chord be heard.
    sx "$SCRATCH/fanfare_full.wav" "$SCRATCH/fanfare.wav" highpass 30 compand 0.002,0.15 -60,-60,-20,-14,0,-8 -1 -90 0 \
        trim 0 3.2 fade q 0.003 3.2 1.0
    finish "$SCRATCH/fanfare.wav" "$out"
    ;;
*)
    echo "music.sh: no score for \"$name\"" >&2
    exit 2
    ;;
esac
