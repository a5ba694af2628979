#!/usr/bin/env python3
"""A seeded monkey over every scene of the game, played through the headless host.

For each seed, screen and scene it routes to the scene, then plays random input in chunks:
taps (mostly on the shown nodes of the latest dump), drags from a node to another node or
anywhere, back keys, background and foreground, typing and waits. Each chunk is planned from a
dump of the state the previous chunk left, and the whole run is one script, so the script is
its own reproduction. After the input it presses back and waits, a few times, and checks that
the game ends where the back-key rules lead (level selection, home, the exit popup, or ended).

A failure is a crash or a non-zero exit, a sanitizer report on stderr, a hang (no exit within
the time limit) or a stuck state. It is reported with its seed and a minimal script (the events
cut down while the same failure stays), written beside the other results.

  tests/monkey/monkey.py --binary build/wedding --out build/monkey                     # short run
  tests/monkey/monkey.py --binary build-sanitize/wedding --seeds 750 --events 500 \\
      --screens 1080x1920,1440x3120,1536x2048,1600x1920 --out build/monkey-long      # long run
"""
import argparse
import json
import os
import random
import subprocess
import sys
import time

# Route code -> what the scene is (for messages). Route 3 is the invitation's details popup.
SCENES = [100, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
SETTLE = "wait 8"  # a loading pass and the scene's first animations
RECOVERY_BACKS = 5
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")
TEXTS = ["Raj", "Simran", "12", "2026", "0", "99999999", "a b", "\u0930\u093e\u091c", "\U0001F48D", "%s%n%d", "../x", "x" * 40]


def shown_nodes(dump):
    """Every shown node of the dump with an image or text, as (centre, box)."""
    out = []

    def walk(node, visible):
        visible = visible and node.get("visible", True) and node.get("opacity", 255) > 0
        box = node.get("box")
        if visible and box and box[2] > 1 and box[3] > 1 and ("image" in node or "text" in node):
            out.append(((box[0] + box[2] / 2, box[1] + box[3] / 2), box))
        for child in node.get("children", []):
            walk(child, visible)

    tree = dump.get("tree")
    if tree:
        walk(tree, True)
    return out


def plan_chunk(rng, dump, count):
    nodes = shown_nodes(dump) if dump else []
    diff_y = (dump or {}).get("globals", {}).get("iDiffY", 0) or 0
    lo, hi = -diff_y, 1024 + diff_y

    def anywhere():
        return (round(rng.uniform(0, 768), 1), round(rng.uniform(lo, hi), 1))

    def somewhere():
        if nodes and rng.random() < 0.8:
            (x, y), _ = rng.choice(nodes)
            return (round(x, 1), round(y, 1))
        return anywhere()

    lines = []
    for _ in range(count):
        r = rng.random()
        if r < 0.45:
            x, y = somewhere()
            lines.append(f"tap {x} {y}")
        elif r < 0.70:
            points = [somewhere()] + [somewhere() if rng.random() < 0.6 else anywhere() for _ in range(rng.randint(1, 3))]
            coords = " ".join(f"{x} {y}" for x, y in points)
            lines.append(f"path {coords} {rng.randint(1, 30)}")
        elif r < 0.74:
            lines.append("key back")
        elif r < 0.76:
            lines.append("background")
            lines.append(f"wait {round(rng.uniform(0.1, 3), 2)}")
            lines.append("foreground")
        elif r < 0.81:
            lines.append("type " + rng.choice(TEXTS) if rng.random() < 0.85 else "type-clear")
        else:
            lines.append(f"wait {round(rng.choice([0.05, 0.2, 0.5, 1, 2.5]), 2)}")
    return lines


def recovery():
    lines = []
    for _ in range(RECOVERY_BACKS):
        lines += ["key back", "wait 6"]
    return lines + ["dump final.json"]


class Runner:
    def __init__(self, args):
        self.args = args
        self.runs = 0

    def play(self, lines, out, screen, seed, retried=False):
        """Plays a script; returns (failure or None, final dump or None)."""
        os.makedirs(out, exist_ok=True)
        script = os.path.join(out, "run.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        for name in ("final.json", "probe.json"):
            path = os.path.join(out, name)
            if os.path.exists(path):
                os.remove(path)
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        self.runs += 1
        try:
            result = subprocess.run([self.args.binary, "--headless", "--screen", screen, "--seed", str(seed),
                                     "--script", script, "--out", out],
                                    capture_output=True, text=True, errors="replace", timeout=self.args.timeout, env=env)
        except subprocess.TimeoutExpired:
            return ("hang", f"no exit within {self.args.timeout} s"), None
        # GCC 12's leak checker now and then crashes itself at exit while another thread is
        # just gone; that says nothing about the game, so the same run is played once more.
        if "LeakSanitizer has encountered a fatal error" in result.stderr and not retried:
            return self.play(lines, out, screen, seed, retried=True)
        if any(mark in result.stderr for mark in SANITIZER_MARKS):
            first = next(l for l in result.stderr.splitlines() if any(m in l for m in SANITIZER_MARKS))
            return ("sanitizer", first.strip()), None
        if result.returncode < 0:
            return ("crash", f"killed by signal {-result.returncode}"), None
        if result.returncode != 0:
            tail = (result.stderr.strip().splitlines() or ["?"])[-1]
            return ("exit", f"exit status {result.returncode}: {tail}"), None
        dumps = [os.path.join(out, n) for n in ("final.json", "probe.json")]
        for path in dumps:
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    return None, json.load(f)
        return None, None


def stuck(dump):
    """None when the back keys led where the game's back-key rules lead, else what is wrong."""
    if dump is None or dump.get("ended"):
        return None
    scene = dump.get("scene", "")
    if scene in ("LevelScreen", "MainScreen", "Loading"):
        return None
    return f"after {RECOVERY_BACKS} back keys the scene is still {scene or 'none'}"


def minimise(runner, head, events, tail, kind, out, screen, seed):
    """Cuts events while the same kind of failure stays (delta debugging by chunks)."""
    def fails(candidate):
        failure, dump = runner.play(head + candidate + tail, out, screen, seed)
        if failure is None and kind == "stuck":
            return stuck(dump) is not None
        return failure is not None and failure[0] == kind

    chunk = max(1, len(events) // 2)
    while chunk >= 1 and events:
        i, cut = 0, False
        while i < len(events):
            candidate = events[:i] + events[i + chunk:]
            if fails(candidate):
                events, cut = candidate, True
            else:
                i += chunk
        if not cut:
            chunk //= 2
    return events


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seeds", type=int, default=2)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=120, help="random events per scene and seed")
    parser.add_argument("--chunk", type=int, default=40, help="events planned from one dump")
    parser.add_argument("--screens", default="1080x1920")
    parser.add_argument("--scenes", default=",".join(map(str, SCENES)))
    parser.add_argument("--timeout", type=int, default=300)
    args = parser.parse_args()

    runner = Runner(args)
    failures, events_played, started = [], 0, time.time()
    scenes = [int(s) for s in args.scenes.split(",")]
    for seed in range(args.first_seed, args.first_seed + args.seeds):
        for screen in args.screens.split(","):
            for code in scenes:
                rng = random.Random(f"{seed}/{screen}/{code}")
                out = os.path.join(args.out, f"seed{seed}-{screen}-route{code}")
                head = ["wait 2.1"] + ([] if code == 100 else [f"route {code}", SETTLE])
                events, dump, failure = [], None, None
                failure, dump = runner.play(head + ["dump probe.json"], out, screen, seed)
                while failure is None and len(events) < args.events:
                    events += plan_chunk(rng, dump, min(args.chunk, args.events - len(events)))
                    failure, dump = runner.play(head + events + ["dump probe.json"], out, screen, seed)
                if failure is None:
                    failure, dump = runner.play(head + events + recovery(), out, screen, seed)
                    if failure is None and stuck(dump):
                        failure = ("stuck", stuck(dump))
                events_played += len(events)
                if failure is None:
                    continue
                kind, what = failure
                small = minimise(runner, head, list(events), recovery() if kind == "stuck" else [], kind, out, screen, seed)
                repro = os.path.join(out, "minimal.script")
                with open(repro, "w", encoding="utf-8") as f:
                    f.write(f"# monkey: {kind}: {what}\n# replay: {args.binary} --headless --screen {screen} --seed {seed} --script {repro}\n")
                    f.write("\n".join(head + small + (recovery() if kind == "stuck" else [])) + "\n")
                failures.append(f"seed {seed}, screen {screen}, route {code}: {kind}: {what}; minimal script ({len(small)} events): {repro}")
                print("FAILED:", failures[-1], flush=True)
    elapsed = time.time() - started
    print(f"monkey: {events_played} events over {len(scenes)} scenes, {args.seeds} seeds, "
          f"{len(args.screens.split(','))} screens in {runner.runs} runs, {elapsed:.0f} s; {len(failures)} failures")
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
