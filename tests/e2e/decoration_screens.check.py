#!/usr/bin/env python3
"""Checks the dumps of decoration_screens.script on one screen: each level celebrated once with its
chosen items showing and the next button pulsing in the level button's place."""
import sys

from decoration_check import Dumps, check_complete, sprites

d = Dumps(sys.argv[1])
levels = (("rings.json", "RingDecoration", ("Ring23.png", "Ring12.png")),
          ("doli.json", "DoliDecoration", ("Doli12.png", "Doli23.png", "Doli34.png")),
          ("car.json", "CarDecoration", ("Car13.png", "Car24.png")))
for count, (name, scene, items) in enumerate(levels, start=1):
    dump = d.load(name)
    check_complete(d, dump, scene, count)
    for item in items:
        shown = sprites(dump, item)
        d.check(len(shown) == 1 and shown[0]["visible"] is True, f"{name}: {item} not shown")
for f in d.failures:
    print("decoration_screens.check:", f)
sys.exit(1 if d.failures else 0)
