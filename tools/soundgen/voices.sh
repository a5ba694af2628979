#!/bin/bash
# Praise voice-overs: flite's "slt" voice pitched up for a bright, cheerful read, then trimmed,
# given a touch of room and encoded. Usage: voices.sh "FILE NAME.mp3" OUT.mp3
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"

name=$1
out=$2

# The file names keep the game's spellings; the words are said properly.
case "$name" in
awsome.mp3) words="Awesome!" ;;
excellent.mp3) words="Excellent!" ;;
goodjob.mp3) words="Good job!" ;;
nice.mp3) words="Nice!" ;;
perfect.mp3) words="Perfect!" ;;
weldone.mp3) words="Well done!" ;;
wow.mp3) words="Wow!" ;;
*)
    echo "voices.sh: no words for \"$name\"" >&2
    exit 2
    ;;
esac

flite -voice slt --setf int_f0_target_mean=235 --setf int_f0_target_stddev=40 --setf duration_stretch=0.95 \
    -t "$words" -o "$SCRATCH/said.wav"
# Trim flite's leading and trailing silence, lift the pitch a little more, brighten, add a small room.
sx "$SCRATCH/said.wav" -r $RATE "$SCRATCH/voice.wav" \
    silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
    highpass 110 pitch 80 tempo -s 1.04 equalizer 3000 1q +3 \
    fade q 0.005 pad 0.02 0.25 gain -6 reverb 15 60 30 100 0 -8 reverse fade q 0.15 reverse
finish "$SCRATCH/voice.wav" "$out"
