#!/usr/bin/env python3
"""Checks the dumps of car.script: the first car with no decoration at start, no celebration with
only the preselected car, then a car and a decoration and one celebration."""
import sys

from decoration_check import Dumps, check_complete, check_not_complete, sprites

d = Dumps(sys.argv[1])
start = d.load("start.json")
d.check(start["scene"] == "CarDecoration", f"started on {start['scene']}")
d.check(len(sprites(start, "Car11.png")) == 1, "Car11.png not shown at start")
deco = sprites(start, "Car21.png")
d.check(len(deco) == 1 and deco[0]["visible"] is False, "the decoration is not hidden at start")
for figure in ("CarBoy.png", "CarGirl.png"):
    d.check(len(sprites(start, figure)) == 1, f"{figure} missing")

only = d.load("deco_only.json")
check_not_complete(d, only)
deco = sprites(only, "Car22.png")
d.check(len(deco) == 1 and deco[0]["visible"] is True, "decoration 2 not on the car")

chosen = d.load("chosen.json")
check_not_complete(d, chosen)
d.check(len(sprites(chosen, "Car15.png")) == 1, "car 5 not chosen")

check_complete(d, d.load("complete.json"), "CarDecoration")
for f in d.failures:
    print("car.check:", f)
sys.exit(1 if d.failures else 0)
