#!/usr/bin/env python3
"""Checks the monkey itself: how it reads the scenes of a run from its steps (time in the
background does not count), when a loading scene is stuck, and that a real loading pass that
never ends fails a run as stuck (route 42 names no scene, so its loading scene stays).

usage: monkey_check.py WEDDING OUT_DIR"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import monkey  # noqa: E402
from checks import Checks  # noqa: E402

checks = Checks("monkey", sys.argv[:1] + sys.argv[2:])
wedding, out = sys.argv[1], checks.out
check = checks.check

# Steps as the headless host prints them; the second event spent 3 s in the background.
stdout = "\n".join([
    "[1/3] head  (scene Loading, t=2.20 s)",
    "some other line",
    "[2/3] e  (scene Loading, t=8.00 s)",
    "[3/3] e  (scene ChatView, t=9.00 s)",
])
samples = monkey.samples_of(stdout, [0.0, 3.0, 3.0])
check(samples == [("Loading", 2.2), ("Loading", 5.0), ("ChatView", 6.0)], f"samples: {samples}")
check(monkey.loading_stuck(samples) is None, "a pass of 2.8 s out of the background called stuck")

cases = [
    ("one pass of 6 s", [("Loading", 0), ("Loading", 6.0), ("ChatView", 6.5)], False),
    ("one pass past 6 s", [("Loading", 0), ("Loading", 3.0), ("Loading", 6.1)], True),
    ("two passes with a scene between", [("Loading", 0), ("ChatView", 4), ("Loading", 4.5), ("Loading", 9)], False),
    ("never left at the end", [("MainScreen", 0), ("Loading", 1), ("Loading", 30)], True),
]
for name, timeline, stuck in cases:
    check((monkey.loading_stuck(timeline) is not None) == stuck, f"{name}: {monkey.loading_stuck(timeline)}")

run = subprocess.run([sys.executable, os.path.join(HERE, "monkey.py"), "--binary", wedding, "--out", out,
                      "--seeds", "1", "--scenes", "42", "--events", "6"], capture_output=True, text=True, timeout=280)
check(run.returncode == 1, f"a loading scene that never ends passed the monkey (exit {run.returncode})")
check("route 42: stuck: the loading scene is shown" in run.stdout, f"not reported as a stuck loading scene:\n{run.stdout}")
checks.finish()
