#!/usr/bin/env python3
"""Checks idle_frames.script: the level selection left alone for 5 s after its sweep draws no
frame, the home screen's animations and a swipe draw, and the fill counts follow the frames."""
from checks import Checks

checks = Checks("idle_frames")
check = checks.check


def drawn(name):
    dump = checks.load(name)
    render = dump.get("render")
    if not check(isinstance(render, dict), f"{name}: no render object"):
        checks.finish()
    return render["framesDrawn"], render["pixelsDrawn"], dump["screen"]["w"] * dump["screen"]["h"]


home_a, home_b = drawn("home-a.json"), drawn("home-b.json")
still_a, still_b = drawn("still-a.json"), drawn("still-b.json")
swiped = drawn("swiped.json")

check(home_b[0] > home_a[0], f"the home screen's animations drew no frame in 2 s ({home_a[0]} -> {home_b[0]})")
check(still_b[0] == still_a[0], f"the level selection at rest drew {still_b[0] - still_a[0]} frames in 5 s")
check(still_b[1] == still_a[1], "the level selection at rest filled pixels")
check(swiped[0] - still_b[0] >= 10, f"the swipe drew only {swiped[0] - still_b[0]} frames")
frames, pixels, screen = swiped
check(frames > 0 and 0.5 < pixels / frames / screen < 8, f"overdraw {pixels / max(frames, 1) / screen:.2f} per drawn frame")
checks.finish()
