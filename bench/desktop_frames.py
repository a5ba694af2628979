#!/usr/bin/env python3
"""Frame rate and memory of the desktop host over the whole story, scene by scene.

Plays a script (default: the built-in demo, every level) in the real window on a virtual X display
(Xvfb), pinned to the given cores as a low-end phone would be, at 60 frames a second, and reports
per scene the frames shown, the rate, and the median and 95th percentile of each frame's work
(update, draw, swap); then the peak memory of the process.

    bench/desktop_frames.py [--cores 0,1] [--screen 540x960] [--script FILE] [--binary build/wedding]

Needs Xvfb (apt-get install xvfb) and taskset (util-linux).
"""
import argparse
import csv
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile


def percentile(values, p):
    values = sorted(values)
    return values[int(p * (len(values) - 1) + 0.5)] if values else 0.0


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(root, "build", "wedding"))
    parser.add_argument("--cores", default="0,1", help="taskset core list ('' for no pinning)")
    parser.add_argument("--screen", default="540x960")
    parser.add_argument("--script", default=os.path.join(root, "hosts", "headless", "demo.script"))
    parser.add_argument("--out", default=None, help="where the run writes (default: a temporary folder)")
    args = parser.parse_args()
    for tool in ["xvfb-run", "taskset"]:
        if not shutil.which(tool):
            sys.exit(f"desktop_frames: {tool} is missing (apt-get install xvfb util-linux)")

    out = args.out or tempfile.mkdtemp(prefix="wedding-frames-")
    times = os.path.join(out, "frames.csv")
    width, height = (int(n) for n in args.screen.split("x"))
    command = ["xvfb-run", "-a", "-s", f"-screen 0 {width + 200}x{height + 200}x24"]
    if args.cores:
        command += ["taskset", "-c", args.cores]
    command += ["/usr/bin/time", "-f", "peak %M KB", args.binary, "--screen", args.screen,
                "--script", args.script, "--frame-times", times, "--out", out]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(times):
        sys.exit(f"desktop_frames: the run failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")

    scenes = {}
    order = []
    with open(times) as f:
        for row in csv.DictReader(f):
            scene = row["scene"]
            if scene not in scenes:
                scenes[scene] = {"work": [], "interval": []}
                order.append(scene)
            scenes[scene]["work"].append(float(row["work_ms"]))
            if row["frame"] != "0":
                scenes[scene]["interval"].append(float(row["interval_ms"]))

    print(f"{args.screen} on cores {args.cores or 'all'}: {os.path.basename(args.script)}")
    print(f"{'scene':<18}{'frames':>8}{'fps':>8}{'work p50':>10}{'p95':>8}{'max':>8}  over 16.7 ms")
    for scene in order:
        work, interval = scenes[scene]["work"], scenes[scene]["interval"]
        fps = 1000.0 * len(interval) / sum(interval) if interval and sum(interval) > 0 else 0.0
        over = sum(1 for w in work if w > 1000 / 60)
        print(f"{scene:<18}{len(work):>8}{fps:>8.1f}{statistics.median(work):>10.2f}{percentile(work, 0.95):>8.2f}"
              f"{max(work):>8.1f}  {over}")
    peak = re.search(r"peak (\d+) KB", run.stderr)
    summary = [line for line in run.stdout.splitlines() if " fps; " in line]
    if summary:
        print(summary[-1])
    if peak:
        print(f"peak memory {int(peak.group(1)) / 1000:.1f} MB")


if __name__ == "__main__":
    main()
