#!/usr/bin/env python3
"""Plays a script that is meant to fail and checks that it fails as its header says:

    # expect-exit: 1                     the exit status
    # expect-message: TEXT               a line of standard error that ends with TEXT
    # expect-absent: FILE                a file under --out the script never got to write

usage: expect_failure.py WEDDING SCRIPT OUT_DIR"""
import os
import shlex
import shutil
import subprocess
import sys

from checks import Checks

checks = Checks("expect_failure", sys.argv[:1] + sys.argv[3:])
wedding, script, out = sys.argv[1], sys.argv[2], checks.out

expected = {"exit": [], "message": [], "absent": []}
with open(script, encoding="utf-8") as f:
    for line in f:
        for key in expected:
            prefix = f"# expect-{key}:"
            if line.startswith(prefix):
                expected[key].append(line[len(prefix):].strip())
if len(expected["exit"]) != 1:
    checks.stop(f"{script} names no single expect-exit status")

shutil.rmtree(out, ignore_errors=True)
env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
# A cross build runs under its emulator (WEDDING_EMULATOR, e.g. "qemu-aarch64 -L /").
run = subprocess.run(shlex.split(os.environ.get("WEDDING_EMULATOR", "")) + [wedding, "--headless", "--script", script, "--out", out],
                     env=env, capture_output=True, text=True)
errors = run.stderr.splitlines()
checks.check(str(run.returncode) == expected["exit"][0],
             f"exit status {run.returncode}, expected {expected['exit'][0]}; stderr:\n{run.stderr}")
for message in expected["message"]:
    checks.check(any(line.endswith(message) for line in errors),
                 f"no line of stderr ends with \"{message}\"; stderr:\n{run.stderr}")
for name in expected["absent"]:
    checks.check(not os.path.exists(os.path.join(out, name)), f"{name} was written: the script went on")
checks.finish()
