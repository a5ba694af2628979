#!/usr/bin/env python3
"""A seeded monkey over every scene of the game, played through the headless host.

For each seed, screen and scene it enters the scene, then plays random input in chunks:
taps (mostly on the shown nodes of the latest dump, and inside a level mostly on those that do
not leave it), drags from a node to another node or anywhere, back keys (seldom inside a level),
background and foreground, typing and waits. A level is entered either by the router's `route` shortcut or, in
half of the runs (by seed and level), as a player does: play on the home screen, the level
selection's sweep, a swipe a page, a tap on the level's picture. Each chunk is planned from a
dump of the state the previous chunk left, and the whole run is one script, so the script is
its own reproduction. After the input it presses back and waits, a few times, and checks that
the game ends where the back-key rules lead (level selection, home, the exit popup, or ended).
A `step` after every event tells the scene it left, so the run reports how many events fell
inside a level, and a loading scene shown past its pass plus 2 s counts as stuck.

A failure is a crash or a non-zero exit, a sanitizer report on stderr, a hang (no exit within
the time limit), an entry that did not reach its level, or a stuck state. It is reported with
its seed and a minimal script (the events cut down while the same failure stays), written
beside the other results.

  tests/monkey/monkey.py --binary build/wedding --out build/monkey                     # short run
  tests/monkey/monkey.py --binary build/wedding --out build/monkey --seeds 1 --first-seed 2 --scenes 5
                                                                # one shard, as the tests run it
  tests/monkey/monkey.py --binary build-sanitize/wedding --seeds 750 --events 500 \\
      --screens 1080x1920,1440x3120,1536x2048,1600x1920 --out build/monkey-long      # long run
"""
import argparse
import json
import os
import random
import re
import shlex
import subprocess
import sys
import time

# Route code -> what the scene is (for messages). Route 3 is the invitation's details popup.
SCENES = [100, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
SETTLE = "wait 8"  # a loading pass and the scene's first animations
LEVELS = range(1, 12)
RECOVERY_BACKS = 5
# Scenes that are not a level.
OUTSIDE = ("", "(none)", "MainScreen", "LevelScreen", "Loading")
# Buttons that leave the scene: inside a level they get one tap in twenty of those on nodes.
LEAVING = ("uiLevel.png", "uiNext.png", "uiHome.png")
# A loading pass shows 4 s at most (the splash 2 s); one shown longer than both together is stuck.
LOADING_PASS, LOADING_GRACE = 4.0, 2.0
STEP_LINE = re.compile(r"^\[\d+/\d+\] \S+  \(scene (\S*), t=([0-9.]+) s\)$")
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")
TEXTS = ["Raj", "Simran", "12", "2026", "0", "99999999", "a b", "\u0930\u093e\u091c", "\U0001F48D", "%s%n%d", "../x", "x" * 40]


def shown_nodes(dump):
    """Every shown node of the dump with an image or text, as (centre, box, image)."""
    out = []

    def walk(node, visible):
        visible = visible and node.get("visible", True) and node.get("opacity", 255) > 0
        box = node.get("box")
        if visible and box and box[2] > 1 and box[3] > 1 and ("image" in node or "text" in node):
            out.append(((box[0] + box[2] / 2, box[1] + box[3] / 2), box, node.get("image")))
        for child in node.get("children", []):
            walk(child, visible)

    tree = dump.get("tree")
    if tree:
        walk(tree, True)
    return out


def entry(code, seed):
    """The script lines that bring the game to scene `code`, and whether they go as a player does."""
    if code == 100:
        return ["wait 2.1"], False
    if code not in LEVELS or (seed + code) % 2:
        return ["wait 2.1", f"route {code}", SETTLE], False
    lines = ["wait 3.2", "tap-node image=HomePlay.png", "wait-scene LevelScreen", "wait 1.3"]
    for _ in range(code - 1):
        lines += ["drag 600 460 150 460 0.3", "wait 0.8"]
    return lines + [f"tap-node image=Level{code}.jpg", SETTLE], True


def plan_chunk(rng, dump, count):
    """`count` random events, each one or a few script lines joined by newlines."""
    nodes = shown_nodes(dump) if dump else []
    in_level = bool(dump) and dump.get("scene", "") not in OUTSIDE
    staying = [n for n in nodes if n[2] not in LEAVING] if in_level else nodes
    diff_y = (dump or {}).get("globals", {}).get("iDiffY", 0) or 0
    lo, hi = -diff_y, 1024 + diff_y

    def anywhere():
        return (round(rng.uniform(0, 768), 1), round(rng.uniform(lo, hi), 1))

    def somewhere():
        if nodes and rng.random() < 0.85:
            (x, y), _, _ = rng.choice(staying if staying and rng.random() < 0.95 else nodes)
            return (round(x, 1), round(y, 1))
        return anywhere()

    events = []
    for _ in range(count):
        r = rng.random()
        if r < 0.45:
            x, y = somewhere()
            events.append(f"tap {x} {y}")
        elif r < 0.70:
            points = [somewhere()] + [somewhere() if rng.random() < 0.6 else anywhere() for _ in range(rng.randint(1, 3))]
            coords = " ".join(f"{x} {y}" for x, y in points)
            events.append(f"path {coords} {rng.randint(1, 30)}")
        elif r < (0.705 if in_level else 0.74):
            events.append("key back")
        elif r < 0.76:
            events.append(f"background\nwait {round(rng.uniform(0.1, 3), 2)}\nforeground")
        elif r < 0.81:
            events.append("type " + rng.choice(TEXTS) if rng.random() < 0.85 else "type-clear")
        else:
            events.append(f"wait {round(rng.choice([0.05, 0.2, 0.5, 1, 2.5]), 2)}")
    return events


def recovery():
    return ["key back\nwait 6"] * RECOVERY_BACKS


PROBE, FINAL = ["dump probe.json"], ["dump final.json"]


def script_of(head, events, tail):
    """The script, with a `step` after the head and after every event, and the seconds spent in
    the background before each step (the game's clock runs on there, its actions do not)."""
    lines, paused, away = head + ["step head"], [0.0], 0.0
    for event in events:
        lines += event.split("\n") + ["step e"]
        if event.startswith("background"):
            away += float(event.split("\n")[1].split()[1])
        paused.append(away)
    return lines + tail, paused


def samples_of(stdout, paused):
    """(scene, game seconds out of the background) at each step the run printed."""
    found = [STEP_LINE.match(line) for line in stdout.splitlines()]
    steps = [(m.group(1), float(m.group(2))) for m in found if m]
    return [(scene, t - away) for (scene, t), away in zip(steps, paused)]


def loading_stuck(samples):
    """What is wrong when a loading scene was shown past its pass plus the grace, else None."""
    since = None
    for scene, t in samples:
        if scene != "Loading":
            since = None
        elif since is None:
            since = t
        elif t - since > LOADING_PASS + LOADING_GRACE:
            return (f"the loading scene is shown {t - since:.1f} s on end, past its {LOADING_PASS:g} s pass "
                    f"plus {LOADING_GRACE:g} s")
    return None


class Runner:
    def __init__(self, args):
        self.args = args
        self.runs = 0

    def play(self, head, events, tail, out, screen, seed, retried=False):
        """Plays a script; returns (failure or None, final dump or None, step samples)."""
        os.makedirs(out, exist_ok=True)
        script = os.path.join(out, "run.script")
        lines, paused = script_of(head, events, tail)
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
            # A cross build runs under its emulator (WEDDING_EMULATOR, e.g. "qemu-aarch64 -L /").
            emulator = shlex.split(os.environ.get("WEDDING_EMULATOR", ""))
            result = subprocess.run(emulator + [self.args.binary, "--headless", "--screen", screen, "--seed", str(seed),
                                                "--script", script, "--out", out],
                                    capture_output=True, text=True, errors="replace", timeout=self.args.timeout, env=env)
        except subprocess.TimeoutExpired:
            return ("hang", f"no exit within {self.args.timeout} s"), None, []
        # GCC 12's leak checker now and then crashes itself at exit while another thread is
        # just gone; that says nothing about the game, so the same run is played once more.
        if "LeakSanitizer has encountered a fatal error" in result.stderr and not retried:
            return self.play(head, events, tail, out, screen, seed, retried=True)
        if any(mark in result.stderr for mark in SANITIZER_MARKS):
            first = next(l for l in result.stderr.splitlines() if any(m in l for m in SANITIZER_MARKS))
            return ("sanitizer", first.strip()), None, []
        if result.returncode < 0:
            return ("crash", f"killed by signal {-result.returncode}"), None, []
        if result.returncode != 0:
            last = (result.stderr.strip().splitlines() or ["?"])[-1]
            return ("exit", f"exit status {result.returncode}: {last}"), None, []
        samples = samples_of(result.stdout, paused)
        for path in [os.path.join(out, n) for n in ("final.json", "probe.json")]:
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    return None, json.load(f), samples
        return None, None, samples


def stuck(dump, samples):
    """None when the back keys led where the game's back-key rules lead and no loading pass
    outlived itself, else what is wrong."""
    loading = loading_stuck(samples)
    if loading:
        return loading
    if dump is None or dump.get("ended"):
        return None
    scene = dump.get("scene", "")
    if scene in ("LevelScreen", "MainScreen", "Loading"):
        return None
    return f"after {RECOVERY_BACKS} back keys the scene is still {scene or 'none'}"


def minimise(runner, head, events, tail, kind, out, screen, seed):
    """Cuts events while the same kind of failure stays (delta debugging by chunks); `tail` is
    played after them each time."""
    def fails(candidate):
        failure, dump, samples = runner.play(head, candidate + tail, FINAL if tail else [], out, screen, seed)
        if failure is None and kind == "stuck":
            return stuck(dump, samples) is not None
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


def inside_level(samples, count):
    """How many of the first `count` events were given while a level was running (the scene of
    the step before each: the head's for the first)."""
    return sum(1 for scene, _ in samples[:count] if scene not in OUTSIDE)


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
    failures, started = [], time.time()
    played = {False: [0, 0], True: [0, 0]}  # by entry through the level selection: events, inside a level
    scenes = [int(s) for s in args.scenes.split(",")]
    for seed in range(args.first_seed, args.first_seed + args.seeds):
        for screen in args.screens.split(","):
            for code in scenes:
                rng = random.Random(f"{seed}/{screen}/{code}")
                out = os.path.join(args.out, f"seed{seed}-{screen}-route{code}")
                head, as_player = entry(code, seed)
                events = []
                failure, dump, samples = runner.play(head, events, PROBE, out, screen, seed)
                if failure is None and as_player and (not samples or samples[0][0] in OUTSIDE):
                    failure = ("entry", f"the level selection did not lead into level {code}: "
                                        f"the scene is {samples[0][0] if samples else 'unknown'}")
                while failure is None and len(events) < args.events:
                    events += plan_chunk(rng, dump, min(args.chunk, args.events - len(events)))
                    failure, dump, samples = runner.play(head, events, PROBE, out, screen, seed)
                if failure is None:
                    failure, dump, samples = runner.play(head, events + recovery(), FINAL, out, screen, seed)
                    if failure is None and stuck(dump, samples):
                        failure = ("stuck", stuck(dump, samples))
                played[as_player][0] += len(events)
                played[as_player][1] += inside_level(samples, len(events))
                if failure is None:
                    continue
                kind, what = failure
                tail = recovery() if kind == "stuck" else []
                small = minimise(runner, head, list(events), tail, kind, out, screen, seed)
                repro = os.path.join(out, "minimal.script")
                with open(repro, "w", encoding="utf-8") as f:
                    f.write(f"# monkey: {kind}: {what}\n# replay: {args.binary} --headless --screen {screen} --seed {seed} --script {repro}\n")
                    f.write("\n".join(script_of(head, small + tail, FINAL if tail else [])[0]) + "\n")
                failures.append(f"seed {seed}, screen {screen}, route {code}: {kind}: {what}; minimal script ({len(small)} events): {repro}")
                print("FAILED:", failures[-1], flush=True)
    elapsed = time.time() - started
    events_played = played[False][0] + played[True][0]
    print(f"monkey: {events_played} events over {len(scenes)} scenes, {args.seeds} seeds, "
          f"{len(args.screens.split(','))} screens in {runner.runs} runs, {elapsed:.0f} s; {len(failures)} failures")
    for as_player, (count, inside) in played.items():
        if count:
            print(f"monkey: entered {'through the level selection' if as_player else 'by route'}: "
                  f"{inside} of {count} events inside a level ({100 * inside / count:.0f} %)")
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
