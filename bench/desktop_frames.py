#!/usr/bin/env python3
"""Frame rate, drawing and memory of the desktop host over the whole story, scene by scene.

Plays a script (default: the built-in demo, every level) in the real window on a virtual X display
(Xvfb), pinned to the given cores as a low-end phone would be, at 60 frames a second, and reports
per scene the frames shown, the frame rate (mean, median and 5th percentile of 1 / interval), the
median and 95th percentile of each frame's work (update, draw, swap), the frames that drew (the
others kept the previous picture), those of them whose still layers came from the kept picture,
and the overdraw (pixels covered per drawn frame / screen pixels); then the same for the whole story and the peak memory of the process.
"slow" counts the intervals longer than 1/45 s and "at start" those of them among the scene's
first 20 frames (building the scene, its first uploads, its first kept picture), to tell a
scene's start from its steady animation.

    bench/desktop_frames.py [--cores 0,1] [--screen 540x960] [--script FILE] [--binary build/wedding]
                            [--load N] [--draw-all-layers] [--ads LIST]

--load N runs N busy loops pinned to the same cores for the whole run (a competing load).
--ads LIST is the simulated ad fill (default home,top_banner: no interstitial, which in a window
stays over the game until clicked, so the run would measure the ad).
--draw-all-layers draws every layer of every frame (no kept picture of still layers): the figures
without that picture, to compare.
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


def rates(intervals):
    """Mean, median and 5th percentile frame rate of a list of intervals in ms."""
    if not intervals or sum(intervals) <= 0:
        return 0.0, 0.0, 0.0
    mean = 1000.0 * len(intervals) / sum(intervals)
    median = 1000.0 / max(statistics.median(intervals), 1e-6)
    low = 1000.0 / max(percentile(intervals, 0.95), 1e-6)  # the slow 5 % of frames
    return mean, median, low


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(root, "build", "wedding"))
    parser.add_argument("--cores", default="0,1", help="taskset core list ('' for no pinning)")
    parser.add_argument("--screen", default="540x960")
    parser.add_argument("--script", default=os.path.join(root, "hosts", "headless", "demo.script"))
    parser.add_argument("--out", default=None, help="where the run writes (default: a temporary folder)")
    parser.add_argument("--load", type=int, default=0, help="busy loops on the same cores during the run")
    parser.add_argument("--draw-all-layers", action="store_true", help="no kept picture of still layers")
    parser.add_argument("--ads", default="home,top_banner", help="the simulated ad fill (--ads of the game)")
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
                "--script", args.script, "--frame-times", times, "--out", out, "--ads", args.ads]
    if args.draw_all_layers:
        command.append("--draw-all-layers")
    pin = ["taskset", "-c", args.cores] if args.cores else []
    load = [subprocess.Popen(pin + [sys.executable, "-c", "while True: pass"]) for _ in range(args.load)]
    try:
        run = subprocess.run(command, capture_output=True, text=True)
    finally:
        for busy in load:
            busy.kill()
            busy.wait()
    if run.returncode != 0 or not os.path.exists(times):
        sys.exit(f"desktop_frames: the run failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")

    scenes = {}
    order = []
    story = {"work": [], "interval": [], "drew": 0, "pixels": 0, "still": 0, "slow": 0, "slowAtStart": 0}
    slowMs = 1000 / 45
    startFrames = 20
    with open(times) as f:
        for row in csv.DictReader(f):
            scene = row["scene"]
            if scene not in scenes:
                scenes[scene] = {"work": [], "interval": [], "drew": 0, "pixels": 0, "still": 0, "slow": 0,
                                 "slowAtStart": 0}
                order.append(scene)
            atStart = len(scenes[scene]["work"]) < startFrames
            for stats in (scenes[scene], story):
                stats["work"].append(float(row["work_ms"]))
                if row["frame"] != "0":
                    stats["interval"].append(float(row["interval_ms"]))
                    if float(row["interval_ms"]) > slowMs:
                        stats["slow"] += 1
                        stats["slowAtStart"] += 1 if atStart else 0
                # Without the column (an older build) every frame drew.
                stats["drew"] += int(row.get("drew") or 1)
                stats["pixels"] += int(row.get("pixels") or 0)
                stats["still"] += int(row.get("still") or 0)

    screen = width * height
    load_text = f", {args.load} busy loop{'s' if args.load != 1 else ''} on the same cores" if args.load else ""
    layers_text = ", every layer drawn" if args.draw_all_layers else ""
    print(f"{args.screen} on cores {args.cores or 'all'}{load_text}{layers_text}, ads {args.ads}: "
          f"{os.path.basename(args.script)}")
    print(f"{'scene':<18}{'frames':>7}{'fps':>7}{'p50':>7}{'p5':>7}{'work p50':>9}{'p95':>7}{'max':>7}"
          f"{'over 16.7':>10}{'drawn':>7}{'still':>7}{'overdraw':>9}{'slow':>6}{'at start':>9}")
    for scene, stats in [(s, scenes[s]) for s in order] + [("(whole story)", story)]:
        work = stats["work"]
        mean, median, low = rates(stats["interval"])
        over = sum(1 for w in work if w > 1000 / 60)
        overdraw = stats["pixels"] / stats["drew"] / screen if stats["drew"] and stats["pixels"] else 0.0
        print(f"{scene:<18}{len(work):>7}{mean:>7.1f}{median:>7.1f}{low:>7.1f}{statistics.median(work):>9.2f}"
              f"{percentile(work, 0.95):>7.2f}{max(work):>7.1f}{over:>10}{stats['drew']:>7}{stats['still']:>7}{overdraw:>9.2f}"
              f"{stats['slow']:>6}{stats['slowAtStart']:>9}")
    peak = re.search(r"peak (\d+) KB", run.stderr)
    summary = [line for line in run.stdout.splitlines() if " fps; " in line]
    if summary:
        print(summary[-1])
    if peak:
        print(f"peak memory {int(peak.group(1)) / 1000:.1f} MB")


if __name__ == "__main__":
    main()
