#!/bin/bash
# Sound effects: tonal ones drawn by tones.py, noisy ones (water, steam, cloth, brush, dryer) shaped
# from sox's noise generators. Usage: effects.sh "FILE NAME.mp3" OUT.mp3
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"

name=$1
out=$2
wav="$SCRATCH/effect.wav"

case "$name" in
"tap button.mp3") python3 "$HERE/tones.py" tap "$wav" ;;
"Other button.mp3") python3 "$HERE/tones.py" pop "$wav" ;;
particleSound[1-4].mp3)
    n=${name#particleSound}
    python3 "$HERE/tones.py" "chime${n%.mp3}" "$SCRATCH/dry.wav"
    # A little room, so the sparkle rings out instead of stopping dead.
    sx "$SCRATCH/dry.wav" "$wav" gain -4 pad 0 0.25 reverb 30 50 60 100 10 reverse fade q 0.3 reverse
    ;;

"Shower.mp3")
    # Running water, looped: bright spray hiss over a low splashing gurgle.
    sx -n -r $RATE -c 1 "$SCRATCH/hiss.wav" synth 3.5 whitenoise gain -12 highpass 500 lowpass 9000 equalizer 3500 1.2q +4
    sx -n -r $RATE -c 1 "$SCRATCH/splash.wav" synth 3.5 pinknoise gain -12 bandpass 700 1.5q tremolo 6 35 gain -2
    sx -n -r $RATE -c 1 "$SCRATCH/drops.wav" synth 3.5 brownnoise gain -12 highpass 1200 tremolo 17 70 gain -6
    mix "$SCRATCH/water.wav" "$SCRATCH/hiss.wav" "$SCRATCH/splash.wav" "$SCRATCH/drops.wav"
    seamless_loop "$SCRATCH/water.wav" "$wav" 3
    ;;
"spray.mp3")
    # A steamer's steady hiss, looped, with a soft breathy body under it.
    sx -n -r $RATE -c 1 "$SCRATCH/hiss.wav" synth 2.5 whitenoise gain -12 highpass 2500 lowpass 11000 equalizer 6000 1q +3
    sx -n -r $RATE -c 1 "$SCRATCH/body.wav" synth 2.5 pinknoise gain -12 bandpass 900 0.8q tremolo 3 15 gain -9
    mix "$SCRATCH/steam.wav" "$SCRATCH/hiss.wav" "$SCRATCH/body.wav"
    seamless_loop "$SCRATCH/steam.wav" "$wav" 2
    ;;
"MehndiDry.mp3")
    # A hand dryer, looped: motor hum and fan whine under rushing air. The hum and whine run whole
    # cycles in 2 s, so they are cut from their steady state and need no crossfade; the air does.
    sx -n -r $RATE -c 1 "$SCRATCH/hum.wav" synth 4 sawtooth 150 gain -12 lowpass 900 gain -10 trim 2 2
    sx -n -r $RATE -c 1 "$SCRATCH/whine.wav" synth 4 sine 1350 gain -12 tremolo 5 20 gain -20 trim 2 2
    sx -n -r $RATE -c 1 "$SCRATCH/air.wav" synth 2.25 pinknoise gain -12 bandpass 1400 0.7q lowpass 6000
    seamless_loop "$SCRATCH/air.wav" "$SCRATCH/air_loop.wav" 2
    mix "$wav" "$SCRATCH/hum.wav" "$SCRATCH/whine.wav" "$SCRATCH/air_loop.wav"
    finish_loop "$wav" "$out"
    exit 0
    ;;

"MaskSfx.mp3")
    # Rubbing with a brush: two quick strokes, the second a little brighter.
    sx -n -r $RATE -c 1 "$SCRATCH/s1.wav" synth 0.17 pinknoise gain -12 bandpass 1800 1.1q fade h 0.05 0.17 0.11
    sx -n -r $RATE -c 1 "$SCRATCH/s2.wav" synth 0.19 pinknoise gain -12 bandpass 2400 1.1q fade h 0.05 0.19 0.13
    sx "$SCRATCH/s1.wav" "$SCRATCH/s2.wav" "$wav" pad 0 0.02
    ;;
"Mask Spread.mp3")
    # A thick paste spread over the skin: a wet, squelchy smear.
    sx -n -r $RATE -c 1 "$SCRATCH/wet.wav" synth 0.9 brownnoise gain -12 bandpass 500 0.9q tremolo 13 65 fade h 0.12 0.9 0.45
    sx -n -r $RATE -c 1 "$SCRATCH/smear.wav" synth 0.9 pinknoise gain -12 bandpass 1500 1.4q tremolo 7 40 fade h 0.2 0.9 0.5 gain -4
    mix "$wav" "$SCRATCH/wet.wav" "$SCRATCH/smear.wav"
    ;;
"towel rub.mp3")
    # A towel rubbed back and forth: cloth noise in strokes.
    sx -n -r $RATE -c 1 "$SCRATCH/cloth.wav" synth 0.7 whitenoise gain -12 bandpass 3200 0.8q lowpass 8000 tremolo 8.5 85 fade h 0.04 0.7 0.2
    sx -n -r $RATE -c 1 "$SCRATCH/body.wav" synth 0.7 pinknoise gain -12 bandpass 900 1q tremolo 8.5 85 fade h 0.04 0.7 0.2 gain -3
    mix "$wav" "$SCRATCH/cloth.wav" "$SCRATCH/body.wav"
    ;;
*)
    echo "effects.sh: no recipe for \"$name\"" >&2
    exit 2
    ;;
esac

finish "$wav" "$out"
