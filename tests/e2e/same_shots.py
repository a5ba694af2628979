#!/usr/bin/env python3
"""Screenshots are byte-identical from run to run: plays each script twice into two folders and
compares every picture and dump the runs wrote, byte for byte. Worker threads decode pictures and
encode shots, so this is where an order that depends on timing would show.

    same_shots.py [--screen WxH] [--window-frames] BINARY OUT_DIR SCRIPT...

--window-frames: the second run draws every frame as a window does (--draw-frames: only what
changed, still layers from their kept picture) and shoots the screen so drawn, so its pictures are
what a window shows; they must equal the first run's. Dumps are left out (their render counters
count the frames drawn).
"""
import filecmp
import os
import shlex
import shutil
import subprocess
import sys


def play(binary, script, out, extra):
    shutil.rmtree(out, ignore_errors=True)
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    # A cross build runs under its emulator (WEDDING_EMULATOR, e.g. "qemu-aarch64 -L /").
    run = subprocess.run(shlex.split(os.environ.get("WEDDING_EMULATOR", "")) + [binary, "--headless", "--script", script, "--out", out] + extra, env=env,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"same_shots: {os.path.basename(script)} failed ({run.returncode}):\n{run.stderr}")
    return sorted(os.path.relpath(os.path.join(d, f), out) for d, _, files in os.walk(out) for f in files
                  if f.endswith((".png", ".json")))


def main():
    args = sys.argv[1:]
    common, second_only = [], []
    while args and args[0].startswith("--"):
        flag = args.pop(0)
        if flag == "--screen":
            common += [flag, args.pop(0)]
        elif flag == "--window-frames":
            second_only.append("--draw-frames")
        else:
            sys.exit(f"same_shots: unknown option {flag}")
    binary, out, scripts = args[0], args[1], args[2:]
    problems = []
    for script in scripts:
        name = os.path.splitext(os.path.basename(script))[0]
        first = play(binary, script, os.path.join(out, name, "1"), common)
        second = play(binary, script, os.path.join(out, name, "2"), common + second_only)
        if second_only:
            first = [f for f in first if f.endswith(".png")]
            second = [f for f in second if f.endswith(".png")]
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
