#!/usr/bin/env python3
"""Checks the dumps of rings.script: both rings hidden at start, a ring on each hand, one celebration."""
import sys

from decoration_check import Dumps, check_complete, check_not_complete, sprites

d = Dumps(sys.argv[1])
start = d.load("start.json")
d.check(start["scene"] == "RingDecoration", f"started on {start['scene']}")
for ring in ("Ring15.png", "Ring210.png"):
    shown = sprites(start, ring)
    d.check(len(shown) == 1 and shown[0]["visible"] is False, f"{ring} not hidden at start")

chosen = d.load("chosen.json")
check_not_complete(d, chosen)
for ring, place in (("Ring23.png", (312, 792)), ("Ring110.png", (412, 294))):
    shown = sprites(chosen, ring)
    d.check(len(shown) == 1 and shown[0]["visible"] is True, f"{ring} not on its hand")
    if shown:
        d.check((shown[0]["x"], shown[0]["y"]) == place, f"{ring} at {shown[0]['x']}, {shown[0]['y']}")

check_complete(d, d.load("complete.json"), "RingDecoration")
for f in d.failures:
    print("rings.check:", f)
sys.exit(1 if d.failures else 0)
