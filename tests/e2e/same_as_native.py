#!/usr/bin/env python3
"""A cross build plays the built-in demo as the native build does: plays it with both programs
(the cross one under its emulator, WEDDING_EMULATOR) and compares every dump the runs wrote, byte
for byte. Shots are counted, not compared: another processor's software rasteriser may round a
pixel differently, but the game's state must be the same bits everywhere.

    same_as_native.py NATIVE_BINARY CROSS_BINARY OUT_DIR [wedding options...]
"""
import filecmp
import os
import shlex
import shutil
import subprocess
import sys


def play(command, out, options):
    shutil.rmtree(out, ignore_errors=True)
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    run = subprocess.run(command + ["--headless", "--out", out] + options, env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"same_as_native: {' '.join(command)} failed ({run.returncode}):\n{run.stderr}")
    return sorted(os.path.relpath(os.path.join(d, f), out) for d, _, files in os.walk(out) for f in files
                  if f.endswith((".png", ".json")))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    native, cross, out, options = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    emulator = shlex.split(os.environ.get("WEDDING_EMULATOR", ""))
    native_files = play([native], os.path.join(out, "native"), options)
    cross_files = play(emulator + [cross], os.path.join(out, "cross"), options)
    problems = []
    if native_files != cross_files:
        problems.append(f"the runs wrote different files: {sorted(set(native_files) ^ set(cross_files))}")
    same = {".json": 0, ".png": 0}
    total = {".json": 0, ".png": 0}
    for f in native_files:
        if f not in cross_files:
            continue
        kind = os.path.splitext(f)[1]
        total[kind] += 1
        if filecmp.cmp(os.path.join(out, "native", f), os.path.join(out, "cross", f), shallow=False):
            same[kind] += 1
        elif kind == ".json":
            problems.append(f"{f} differs from the native run's")
    if total[".json"] == 0:
        problems.append("no dumps to compare")
    print(f"same_as_native: {same['.json']} of {total['.json']} dumps and {same['.png']} of {total['.png']} "
          f"shots byte-identical")
    for p in problems:
        print(f"same_as_native: {p}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
