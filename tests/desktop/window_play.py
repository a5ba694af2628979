#!/usr/bin/env python3
"""The game in a real window on a virtual X display, played with the mouse and the keyboard.

The window plays a script that only waits and dumps; between the dumps this test clicks the home
screen's Play button and presses Escape through the X server, as a player's mouse and keyboard
would, and checks from the dumps that the game followed: home, level selection, home again.

    window_play.py BINARY OUT_DIR
"""
import json
import random
import os
import shutil
import subprocess
import sys
import time

SCREEN = (540, 960)
# The home screen's Play button on a 540 x 960 window (window pixels from the top-left).
PLAY = (257, 700)
SCRIPT = """wait 4.5
dump home.json
wait 7
dump levels.json
wait 2.5
dump back.json
shot back.png
"""


def fail(message):
    print(f"window_play: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(path, process, seconds=60):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path):
        if process.poll() is not None:
            fail(f"the game ended ({process.returncode}) before writing {os.path.basename(path)}:\n"
                 + process.stderr.read())
        if time.monotonic() > deadline:
            fail(f"no {os.path.basename(path)} after {seconds} s")
        time.sleep(0.05)
    time.sleep(0.1)  # written whole by now
    with open(path) as f:
        return json.load(f)


def start_display(out):
    """A virtual display of our own: the first free number from a random start, tried again when
    another server takes it first. Returns the server and the environment that reaches it."""
    first = random.randrange(100, 900)
    for number in range(first, first + 50):
        log = open(os.path.join(out, "xvfb.log"), "w")
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x1200x24", "-nolisten", "tcp"],
                                  stdout=log, stderr=log)
        # The X11 driver only: a display that does not answer fails the test instead of falling back.
        env = dict(os.environ, DISPLAY=f":{number}", SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11")
        deadline = time.monotonic() + 30
        while server.poll() is None and time.monotonic() < deadline:
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True).returncode == 0:
                return server, env
            time.sleep(0.1)
        if server.poll() is None:
            server.kill()
            server.wait()
            fail(f"the display :{number} takes no connections")
    fail("no free display number: " + open(os.path.join(out, "xvfb.log")).read())


def main():
    binary, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    script = os.path.join(out, "window.script")
    with open(script, "w") as f:
        f.write(SCRIPT)

    xvfb, env = start_display(out)
    try:
        game = subprocess.Popen([binary, "--screen", f"{SCREEN[0]}x{SCREEN[1]}", "--script", script, "--out", out,
                                 "--frame-times", os.path.join(out, "frames.csv")],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        home = wait_for(os.path.join(out, "home.json"), game)
        if home["scene"] != "MainScreen":
            fail(f"the window opened on {home['scene']}, not the home screen")
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "Solvene"], env=env,
                                capture_output=True, text=True, timeout=30).stdout.split()
        if not window:
            fail("no window named Solvene on the display")
        subprocess.run(["xdotool", "mousemove", "--window", window[0], str(PLAY[0]), str(PLAY[1]), "click", "1"],
                       env=env, check=True, timeout=30)
        levels = wait_for(os.path.join(out, "levels.json"), game)
        if levels["scene"] != "LevelScreen":
            fail(f"a click on Play led to {levels['scene']}, not level selection")
        subprocess.run(["xdotool", "key", "--window", window[0], "Escape"], env=env, check=True, timeout=30)
        stdout, stderr = game.communicate(timeout=120)
    finally:
        if game.poll() is None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()

    if game.returncode != 0:
        fail(f"the game exited with {game.returncode}:\n{stderr}")
    back = json.load(open(os.path.join(out, "back.json")))
    if back["scene"] not in ("Loading", "MainScreen"):
        fail(f"Escape on level selection left {back['scene']} running, not the way home")
    with open(os.path.join(out, "back.png"), "rb") as f:
        header = f.read(24)
    size = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
    if size != SCREEN:
        fail(f"the shot is {size[0]} x {size[1]}, not the window's {SCREEN[0]} x {SCREEN[1]}")
    frames = open(os.path.join(out, "frames.csv")).read().splitlines()
    if len(frames) < 600 or not frames[0].startswith("frame,scene,"):
        fail(f"frames.csv has {len(frames)} lines")
    if " fps; " not in stdout:
        fail(f"no frame rate line in:\n{stdout}")
    print("window_play: home, a click on Play, level selection, Escape, home; "
          + [line for line in stdout.splitlines() if " fps; " in line][0])


if __name__ == "__main__":
    main()
