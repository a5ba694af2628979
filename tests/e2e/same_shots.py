#!/usr/bin/env python3
"""Screenshots are byte-identical from run to run: plays each script twice into two folders and
compares every picture and dump the runs wrote, byte for byte. Worker threads decode pictures and
encode shots, so this is where an order that depends on timing would show.

    same_shots.py BINARY OUT_DIR SCRIPT...
"""
import filecmp
import os
import shlex
import shutil
import subprocess
import sys


def play(binary, script, out):
    shutil.rmtree(out, ignore_errors=True)
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    # A cross build runs under its emulator (WEDDING_EMULATOR, e.g. "qemu-aarch64 -L /").
    run = subprocess.run(shlex.split(os.environ.get("WEDDING_EMULATOR", "")) + [binary, "--headless", "--script", script, "--out", out], env=env,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"same_shots: {os.path.basename(script)} failed ({run.returncode}):\n{run.stderr}")
    return sorted(os.path.relpath(os.path.join(d, f), out) for d, _, files in os.walk(out) for f in files
                  if f.endswith((".png", ".json")))


def main():
    binary, out, scripts = sys.argv[1], sys.argv[2], sys.argv[3:]
    problems = []
    for script in scripts:
        name = os.path.splitext(os.path.basename(script))[0]
        first = play(binary, script, os.path.join(out, name, "1"))
        second = play(binary, script, os.path.join(out, name, "2"))
        if first != second:
            problems.append(f"{name}: the runs wrote different files: {sorted(set(first) ^ set(second))}")
        shots = [f for f in first if f.endswith(".png")]
        if not shots:
            problems.append(f"{name}: no shots to compare")
        for f in first:
            if f in second and not filecmp.cmp(os.path.join(out, name, "1", f), os.path.join(out, name, "2", f),
                                                shallow=False):
                problems.append(f"{name}: {f} differs between two runs")
        print(f"same_shots: {name}: {len(shots)} shots and {len(first) - len(shots)} dumps compared")
    if problems:
        sys.exit("same_shots: " + "\n  ".join(problems))


if __name__ == "__main__":
    main()
