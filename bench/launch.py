#!/usr/bin/env python3
"""Launch time: from process start to the first frame and exit, for the game headless and in a
window, beside bare programs that only make the same GL context and clear once.

Each command runs --runs times pinned to --cores; prints the median and the fastest wall time.
The window runs share one virtual X display (Xvfb), started before the timing.

    bench/launch.py [--build build] [--cores 0,1] [--runs 10] [--compare OTHER/wedding]

--compare times another build of the game in the same runs (before and after a change).

Needs Xvfb (apt-get install xvfb) and taskset (util-linux); the bare programs are built with the
benchmarks (bare_egl_launch, bare_sdl_launch).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, env):
    start = time.perf_counter()
    run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    elapsed = time.perf_counter() - start
    if run.returncode != 0:
        sys.exit(f"launch: {' '.join(command)} failed ({run.returncode}): {run.stderr}")
    return elapsed


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--cores", default="0,1", help="taskset core list ('' for no pinning)")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--compare", default=None, help="another wedding binary timed alongside")
    args = parser.parse_args()
    for tool in ["Xvfb", "taskset"]:
        if not shutil.which(tool):
            sys.exit(f"launch: {tool} is missing (apt-get install xvfb util-linux)")

    work = tempfile.mkdtemp(prefix="wedding-launch-")
    one_frame = os.path.join(work, "one-frame.script")
    with open(one_frame, "w") as f:
        f.write("wait 0.0166\n")
    game = os.path.join(args.build, "wedding")
    pin = ["taskset", "-c", args.cores] if args.cores else []
    headless_env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}

    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "800x1200x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    window_env = dict(os.environ, DISPLAY=display)
    try:
        cases = [
            ("wedding --headless", pin + [game, "--headless", "--script", one_frame, "--out", work], headless_env),
            ("bare EGL, one clear", pin + [os.path.join(args.build, "bench", "bare_egl_launch")], headless_env),
            ("wedding (window)", pin + [game, "--script", one_frame, "--out", work], window_env),
            ("bare SDL + GL, one clear", pin + [os.path.join(args.build, "bench", "bare_sdl_launch")], window_env),
        ]
        if args.compare:
            cases += [
                ("compared --headless", pin + [args.compare, "--headless", "--script", one_frame, "--out", work],
                 headless_env),
                ("compared (window)", pin + [args.compare, "--script", one_frame, "--out", work], window_env),
            ]
        results = {name: [] for name, _, _ in cases}
        # Interleaved, so a burst of load on the machine spreads over every command.
        for _ in range(args.runs):
            for name, command, env in cases:
                results[name].append(timed(command, env))
    finally:
        xvfb.kill()
        xvfb.wait()
    print(f"launch to first frame and exit, {args.runs} runs each on cores {args.cores or 'all'}")
    print(f"{'':<28}{'median s':>10}{'fastest s':>11}")
    for name, values in results.items():
        print(f"{name:<28}{statistics.median(values):>10.3f}{min(values):>11.3f}")
    ratio = lambda a, b: statistics.median(results[a]) / statistics.median(results[b])
    print(f"headless / bare EGL {ratio('wedding --headless', 'bare EGL, one clear'):.2f}x, "
          f"window / bare SDL {ratio('wedding (window)', 'bare SDL + GL, one clear'):.2f}x")


if __name__ == "__main__":
    main()
