#!/usr/bin/env python3
"""The whole demo headless: speed, the shots' cost and memory, on one or more screens.

For each screen it plays the demo --runs times as is and as often without its shot and sheet
lines (interleaved, and with --compare the builds in turn, so load on the machine falls on all
alike), and prints the median wall and CPU time, the game time played per second of wall time (the game time the last progress line
names), what the shots cost, and the peak resident memory (the process's ru_maxrss). --repeat N then plays it N times in one process and
prints how much the peak and the resident memory grew from the first play to the last.

    bench/headless_demo.py [--build build] [--screens 1080x1920,1440x3120] [--runs 3]
                           [--repeat 20] [--compare OTHER/wedding]

--compare plays another build of the game in the same runs (before and after a change).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

PROGRESS_TIME = re.compile(r"t=([0-9.]+) s\)")
PLAY_MEMORY = re.compile(r"play (\d+)/\d+: resident ([0-9.]+) MB, peak ([0-9.]+) MB")


def measured(game, screen, script, out, extra=()):
    """Wall, CPU and peak of one play, read from the child's resource usage."""
    command = [game, "--headless", "--screen", screen, "--out", out, *extra]
    if script:
        command += ["--script", script]
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors)
        stdout = child.stdout.read().decode()
        # The child's own usage, not the sum over every child waited for so far.
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
        if status != 0:
            errors.seek(0)
            sys.exit(f"headless_demo: {' '.join(command)} failed ({status >> 8}): {errors.read().decode()[-2000:]}")
    times = [float(t) for t in PROGRESS_TIME.findall(stdout)]
    return {
        "wall": wall,
        "cpu": usage.ru_utime + usage.ru_stime,
        "peak": usage.ru_maxrss / 1000,  # kB on Linux
        "game": max(times) if times else 0.0,
        "stdout": stdout,
    }


def demo_without_shots(work):
    """The built-in demo with its shot and sheet lines taken out, written beside the runs."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "hosts", "headless", "demo.script")) as f:
        lines = [line for line in f if not re.match(r"\s*(shot|sheet)\b", line)]
    path = os.path.join(work, "demo-without-shots.script")
    with open(path, "w") as f:
        f.writelines(lines)
    return path


def median(runs, key):
    return statistics.median(run[key] for run in runs)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--screens", default="1080x1920,1440x3120")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--repeat", type=int, default=20, help="plays in one process (0: none)")
    parser.add_argument("--compare", default=None, help="another wedding binary played alongside")
    args = parser.parse_args()

    games = [("wedding", os.path.join(args.build, "wedding"))]
    if args.compare:
        games.append(("compared", args.compare))
    work = tempfile.mkdtemp(prefix="wedding-headless-demo-")
    no_shots = demo_without_shots(work)

    for screen in args.screens.split(","):
        print(f"the demo headless at {screen}, median of {args.runs} runs")
        print(f"{'':10s} {'wall s':>7s} {'CPU s':>6s} {'game/wall':>9s} {'peak MB':>8s}"
              f" {'no shots wall s':>15s} {'CPU s':>6s} {'peak MB':>8s} {'shots cost wall s':>17s} {'CPU s':>6s}")
        # Round after round every build plays once, so a change in the machine's load falls on all alike.
        full_of = {name: [] for name, _ in games}
        bare_of = {name: [] for name, _ in games}
        for _ in range(args.runs):
            for name, game in games:
                full_of[name].append(measured(game, screen, None, os.path.join(work, name + "-full")))
                bare_of[name].append(measured(game, screen, no_shots, os.path.join(work, name + "-bare")))
        for name, _ in games:
            full, bare = full_of[name], bare_of[name]
            game_time = median(full, "game")
            print(f"{name:10s} {median(full, 'wall'):7.2f} {median(full, 'cpu'):6.2f}"
                  f" {game_time / median(full, 'wall'):8.1f}x {median(full, 'peak'):8.1f}"
                  f" {median(bare, 'wall'):15.2f} {median(bare, 'cpu'):6.2f} {median(bare, 'peak'):8.1f}"
                  f" {median(full, 'wall') - median(bare, 'wall'):17.2f}"
                  f" {median(full, 'cpu') - median(bare, 'cpu'):6.2f}")
            peaks = ", ".join(f"{run['peak']:.1f}" for run in full)
            bare_peaks = ", ".join(f"{run['peak']:.1f}" for run in bare)
            print(f"{'':10s} peaks of every run: {peaks} MB (without shots {bare_peaks} MB)")
        if args.repeat > 1:
            for name, game in games:
                run = measured(game, screen, None, os.path.join(work, name + "-repeat"), ["--repeat", str(args.repeat)])
                plays = [(int(n), float(resident), float(peak)) for n, resident, peak in PLAY_MEMORY.findall(run["stdout"])]
                if len(plays) < 2:
                    sys.exit(f"headless_demo: --repeat {args.repeat} printed no memory lines")
                first, last = plays[0], plays[-1]
                print(f"  {name} --repeat {args.repeat}: peak {first[2]:.1f} -> {last[2]:.1f} MB"
                      f" ({100 * (last[2] - first[2]) / first[2]:+.1f} %), resident {first[1]:.1f} -> {last[1]:.1f} MB"
                      f" ({100 * (last[1] - first[1]) / first[1]:+.1f} %), {run['wall']:.1f} s")
        print()


if __name__ == "__main__":
    main()
