#!/usr/bin/env python3
"""Checks the dumps of doli.script: the bare doli at start, one item per category, one celebration."""
import sys

from decoration_check import Dumps, check_complete, check_not_complete, sprites

d = Dumps(sys.argv[1])
start = d.load("start.json")
d.check(start["scene"] == "DoliDecoration", f"started on {start['scene']}")
for bare in ("Doli10.png", "Doli20.png", "Doli30.png"):
    d.check(len(sprites(start, bare)) == 1, f"{bare} not shown at start")

chosen = d.load("chosen.json")
check_not_complete(d, chosen)
for item in ("Doli12.png", "Doli210.png", "Doli34.png"):
    d.check(len(sprites(chosen, item)) == 1, f"{item} not on the doli")

check_complete(d, d.load("complete.json"), "DoliDecoration")
for f in d.failures:
    print("doli.check:", f)
sys.exit(1 if d.failures else 0)
