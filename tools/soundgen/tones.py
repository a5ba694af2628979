#!/usr/bin/env python3
"""Tonal effects drawn sample by sample: taps, pops and bell chimes with exact decays.

Usage: tones.py NAME OUT.wav   (NAME: tap, pop, chime1 .. chime4)
Output: mono 16-bit 44.1 kHz WAV. Randomness comes from fixed seeds, so output repeats exactly.
"""
import math
import random
import struct
import sys
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add_partial(buf, start, freq, amp, decay, attack=0.002, glide_to=None, glide_time=0.0, phase=0.0):
    """Adds a sine that starts at `start` s, rises over `attack` s and decays by e every `decay` s.
    With glide_to, the pitch moves exponentially from freq to glide_to over glide_time s."""
    first = int(round(start * RATE))
    length = min(len(buf) - first, int(decay * 9 * RATE))
    for i in range(max(0, length)):
        t = i / RATE
        if glide_to and t < glide_time:
            f = freq * (glide_to / freq) ** (t / glide_time)
        else:
            f = glide_to or freq
        phase += 2 * math.pi * f / RATE
        env = math.exp(-t / decay) * min(1.0, t / attack if attack > 0 else 1.0)
        buf[first + i] += amp * env * math.sin(phase)


def add_noise_burst(buf, start, seconds, amp, rng, smooth=0.0):
    """A short decaying noise burst; `smooth` (0..1) low-passes it for a softer, woodier click."""
    first = int(round(start * RATE))
    n = int(seconds * RATE)
    last = 0.0
    for i in range(min(n, len(buf) - first)):
        env = (1 - i / n) ** 2
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        buf[first + i] += amp * env * last


# Struck-bar and bell partials: (ratio to the fundamental, relative level, relative decay).
BELL = [(1.0, 1.0, 1.0), (2.0, 0.45, 0.7), (2.76, 0.35, 0.5), (5.40, 0.18, 0.3), (8.93, 0.08, 0.18)]


def bell(buf, start, freq, amp, decay, detune=1.0):
    for ratio, level, rel_decay in BELL:
        f = freq * ratio * detune
        if f < RATE / 2.2:
            add_partial(buf, start, f, amp * level, decay * rel_decay, attack=0.0015)


def glitter(buf, start, seconds, count, amp, rng):
    """Scattered tiny high pings: the sparkle over a chime."""
    for _ in range(count):
        at = start + rng.uniform(0, seconds)
        add_partial(buf, at, rng.uniform(5000, 9000), amp * rng.uniform(0.4, 1.0), 0.025, attack=0.001)


def tap():
    # A soft wooden tap: a low-bar strike with a quick knock on top.
    buf = silence(0.12)
    rng = random.Random(11)
    add_partial(buf, 0.0, 880, 0.8, 0.018, attack=0.0008, glide_to=760, glide_time=0.01)
    add_partial(buf, 0.0, 880 * 3.93, 0.25, 0.006, attack=0.0005)
    add_noise_burst(buf, 0.0, 0.006, 0.35, rng, smooth=0.6)
    return buf


def pop():
    # A bubbly pop: the pitch jumps up as a bubble bursts, with a little second blip.
    buf = silence(0.16)
    rng = random.Random(12)
    add_partial(buf, 0.0, 420, 0.9, 0.035, attack=0.001, glide_to=1100, glide_time=0.03)
    add_partial(buf, 0.045, 900, 0.35, 0.02, attack=0.001, glide_to=1500, glide_time=0.02)
    add_noise_burst(buf, 0.0, 0.004, 0.25, rng, smooth=0.3)
    return buf


NOTE = {name: 440.0 * 2 ** ((midi - 69) / 12) for name, midi in
        [("C6", 84), ("D6", 86), ("E6", 88), ("F#6", 90), ("G6", 91), ("A6", 93), ("B6", 95),
         ("C7", 96), ("D7", 98), ("E7", 100), ("G7", 103)]}


def chime(notes, gap, seed, tail=1.0, shimmer=False):
    buf = silence(gap * len(notes) + tail)
    rng = random.Random(seed)
    for k, name in enumerate(notes):
        at = k * gap
        amp = 0.5 + 0.5 * (k + 1) / len(notes)
        bell(buf, at, NOTE[name], amp, 0.35)
        if shimmer:
            bell(buf, at, NOTE[name], amp * 0.5, 0.35, detune=1.004)
    glitter(buf, 0.0, gap * len(notes) + 0.3, 14, 0.12, rng)
    return buf


SOUNDS = {
    "tap": tap,
    "pop": pop,
    # Four sparkles, so repeats do not sound the same: rising, rising pentatonic, falling, double ting.
    "chime1": lambda: chime(["C6", "E6", "G6", "C7"], 0.07, 21),
    "chime2": lambda: chime(["D6", "E6", "F#6", "A6", "B6", "D7"], 0.05, 22),
    "chime3": lambda: chime(["G7", "E7", "C7", "G6"], 0.065, 23),
    "chime4": lambda: chime(["G6", "D7"], 0.12, 24, tail=1.1, shimmer=True),
}


def write_wav(path, buf):
    peak = max(1e-9, max(abs(s) for s in buf))
    scale = 0.89 / peak
    # Fade out the last quarter (at most 0.2 s) so a cut-off never clicks or stops dead.
    fade = min(int(0.2 * RATE), len(buf) // 4)
    for i in range(fade):
        buf[-1 - i] *= i / fade
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in buf)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in SOUNDS:
        sys.exit("usage: tones.py {%s} OUT.wav" % ",".join(SOUNDS))
    write_wav(sys.argv[2], SOUNDS[sys.argv[1]]())


if __name__ == "__main__":
    main()
