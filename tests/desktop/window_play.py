#!/usr/bin/env python3
"""The game in a real window on a virtual X display, played with the mouse and the keyboard.

The window plays a script that only waits for scenes, dumps and shoots; between those this test
resizes the window to three shapes (the phone's own, a landscape one, a tall narrow one), grabs
what the X server shows (bands included) and clicks the home screen's Play button where the art
is in each, then level selection's home button, as a player's mouse would. It checks from the
dumps that the game followed each time: home, level selection, home again. Last, "more games" with
no browser to start: the title bar says so and the game goes on; and Escape opens the exit popup.
No interstitial ads (--ads), which would wait for a click of their own.

    window_play.py BINARY OUT_DIR [SHAPE]

With SHAPE (an index into SHAPES) only that shape is played, so the shapes can run side by side;
the last shape's run also plays "more games" and Escape.
"""
import json
import random
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xshot  # noqa: E402

DEVICE = (540, 960)
# The window shapes: the phone's own, landscape (bands left and right), tall (bands above and below).
SHAPES = [(540, 960), (900, 560), (420, 1000)]
# Where the home screen's buttons are, as fractions of the phone's picture.
PLAY = (0.474, 0.735)
MORE_GAMES = (0.073, 0.765)
# Level selection's home button.
HOME = (0.092, 0.139)
TITLE = "Shubh Vivah"  # the game's name, as on its home screen


def script(shapes, finale):
    lines = []
    for i in shapes:
        # "ready": the test resizes; the shot shows the new shape; then the click on Play, and on
        # level selection's home button.
        lines += ["wait-scene MainScreen 30", "wait 3", f"dump ready{i}.json", "wait 1.5", f"shot home{i}.png",
                  f"dump shot{i}.json", "wait-scene LevelScreen 30", "wait 3", f"dump levels{i}.json"]
    # "more games" with no browser, then Escape: the exit popup (the home screen takes the back key after 2 s).
    if finale:
        lines += ["wait-scene MainScreen 30", "wait 3", "dump more.json", "wait 3", "dump after.json", "wait 1",
                  "dump exit.json"]
    else:
        lines += ["wait-scene MainScreen 30", "wait 1"]
    return "\n".join(lines) + "\n"


def fail(message):
    print(f"window_play: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(path, process, seconds=240):  # the game steps in real time; a loaded machine slows it
    deadline = time.monotonic() + seconds
    while not os.path.exists(path):
        if process.poll() is not None:
            fail(f"the game ended ({process.returncode}) before writing {os.path.basename(path)}:\n"
                 + process.stderr.read())
        if time.monotonic() > deadline:
            fail(f"no {os.path.basename(path)} after {seconds} s")
        time.sleep(0.05)
    time.sleep(0.1)  # written whole by now
    if path.endswith(".json"):
        with open(path) as f:
            return json.load(f)
    return None


def start_display(out):
    """A virtual display of our own: the first free number from a random start, tried again when
    another server takes it first. Returns the server and the environment that reaches it."""
    first = random.randrange(100, 900)
    for number in range(first, first + 50):
        log = open(os.path.join(out, "xvfb.log"), "w")
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x1200x24", "-nolisten", "tcp"],
                                  stdout=log, stderr=log)
        # The X11 driver only: a display that does not answer fails the test instead of falling back.
        # The sound driver is the machine's own: without a device the game says so in one line.
        env = dict(os.environ, DISPLAY=f":{number}", SDL_VIDEODRIVER="x11")
        env.pop("SDL_AUDIODRIVER", None)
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


def letterbox(window):
    """The phone's picture in a window of that size: as large as fits, centred (hosts/common/Letterbox.h)."""
    scale = min(window[0] / DEVICE[0], window[1] / DEVICE[1])
    w, h = round(DEVICE[0] * scale), round(DEVICE[1] * scale)
    return (window[0] - w) // 2, (window[1] - h) // 2, w, h


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True, timeout=30).stdout


def window_size(env, window):
    geometry = dict(line.split("=", 1) for line in xdotool(env, "getwindowgeometry", "--shell", window).split())
    return int(geometry["WIDTH"]), int(geometry["HEIGHT"])


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def check_bands(rows, size, picture, shape_name):
    """Black outside the picture, the art inside it."""
    x, y, w, h = picture
    band_points = []
    if x > 2:
        band_points += [(x // 2, size[1] // 2), (x + w + (size[0] - x - w) // 2, size[1] // 2)]
    if y > 2:
        band_points += [(size[0] // 2, y // 2), (size[0] // 2, y + h + (size[1] - y - h) // 2)]
    for point in band_points:
        if xshot.pixel(rows, *point) != (0, 0, 0):
            fail(f"{shape_name}: the band at {point} is {xshot.pixel(rows, *point)}, not black")
    inside = [xshot.pixel(rows, x + w * fx // 10, y + h * fy // 10) for fx in (2, 5, 8) for fy in (2, 5, 8)]
    if all(p == (0, 0, 0) for p in inside):
        fail(f"{shape_name}: the picture area is black")
    return len(band_points)


def find_tag(node, tag):
    """True when a shown node has the tag."""
    if not node.get("visible", True):
        return False
    return node.get("tag") == tag or any(find_tag(child, tag) for child in node.get("children", []))


def main():
    binary, out = sys.argv[1], sys.argv[2]
    shapes = [int(sys.argv[3])] if len(sys.argv) > 3 else list(range(len(SHAPES)))
    finale = shapes[-1] == len(SHAPES) - 1
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    script_path = os.path.join(out, "window.script")
    with open(script_path, "w") as f:
        f.write(script(shapes, finale))
    # An xdg-open that finds no browser, as on a machine without one (and nothing opens for real).
    fake_bin = os.path.join(out, "bin")
    os.makedirs(fake_bin)
    with open(os.path.join(fake_bin, "xdg-open"), "w") as f:
        f.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n")
    os.chmod(os.path.join(fake_bin, "xdg-open"), 0o755)

    xvfb, env = start_display(out)
    env["PATH"] = fake_bin + os.pathsep + env.get("PATH", "")
    game = None
    seen = []
    try:
        game = subprocess.Popen([binary, "--screen", f"{DEVICE[0]}x{DEVICE[1]}", "--script", script_path,
                                 "--out", out, "--ads", "home,top_banner", "--frame-times", os.path.join(out, "frames.csv")],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        for i in shapes:
            shape = SHAPES[i]
            ready = wait_for(os.path.join(out, f"ready{i}.json"), game)
            if ready["scene"] != "MainScreen":
                fail(f"shape {i}: the window shows {ready['scene']}, not the home screen")
            window = xdotool(env, "search", "--sync", "--name", f"^{TITLE}$").split()
            if not window:
                fail(f"no window named {TITLE} on the display")
            window = window[0]
            # At the display's corner, so the whole window is on screen to be grabbed.
            xdotool(env, "windowmove", "--sync", window, "0", "0")
            xdotool(env, "windowsize", "--sync", window, str(shape[0]), str(shape[1]))
            wait_for(os.path.join(out, f"shot{i}.json"), game)
            wait_for(os.path.join(out, f"home{i}.png"), game)  # shots may be written after the next dump
            size = window_size(env, window)
            if size != shape:
                fail(f"shape {i}: the window is {size}, not the {shape} asked for")
            picture = letterbox(size)
            shot = png_size(os.path.join(out, f"home{i}.png"))
            if abs(shot[0] - picture[2]) > 1 or abs(shot[1] - picture[3]) > 1:
                fail(f"shape {i}: the game's shot is {shot}, not the {picture[2:]} picture of a {size} window")
            grabbed = xshot.grab(env["DISPLAY"], int(window), *size)
            xshot.write_png(os.path.join(out, f"window{i}.png"), *grabbed)
            bands = check_bands(grabbed[2], size, picture, f"shape {i} ({size[0]}x{size[1]})")
            play = (picture[0] + round(PLAY[0] * picture[2]), picture[1] + round(PLAY[1] * picture[3]))
            xdotool(env, "mousemove", "--window", window, str(play[0]), str(play[1]), "click", "1")
            levels = wait_for(os.path.join(out, f"levels{i}.json"), game)
            if levels["scene"] != "LevelScreen":
                fail(f"shape {i}: a click on Play at {play} led to {levels['scene']}, not level selection")
            click = (picture[0] + round(HOME[0] * picture[2]), picture[1] + round(HOME[1] * picture[3]))
            xdotool(env, "mousemove", "--window", window, str(click[0]), str(click[1]), "click", "1")
            seen.append(f"{size[0]}x{size[1]} ({bands} bands, Play at {play[0]},{play[1]})")

        title = ""
        if finale:
            wait_for(os.path.join(out, "more.json"), game)
            picture = letterbox(window_size(env, window))
            click = (picture[0] + round(MORE_GAMES[0] * picture[2]), picture[1] + round(MORE_GAMES[1] * picture[3]))
            xdotool(env, "mousemove", "--window", window, str(click[0]), str(click[1]), "click", "1")
            deadline = time.monotonic() + 60
            while "could not open" not in title and time.monotonic() < deadline:
                title = xdotool(env, "getwindowname", window).strip()
                time.sleep(0.1)
            if "could not open" not in title or "no browser" not in title:
                fail(f"after \"more games\" with no browser the title is \"{title}\"")
            after = wait_for(os.path.join(out, "after.json"), game)
            if after["scene"] != "MainScreen":
                fail(f"the failed page left {after['scene']} running")
            xdotool(env, "key", "--window", window, "Escape")
            exit_popup = wait_for(os.path.join(out, "exit.json"), game)
            if not find_tag(exit_popup["tree"], 1010):
                fail("Escape on the home screen opened no exit popup")
        stdout, stderr = game.communicate(timeout=120)
    finally:
        if game and game.poll() is None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()

    if game.returncode != 0:
        fail(f"the game exited with {game.returncode}:\n{stderr}")
    # The sound libraries stay quiet; at most our own line about the missing device.
    noise = [line for line in stderr.splitlines() if line.startswith("ALSA lib") or "xdg-open:" in line]
    if noise:
        fail("stderr has the libraries' noise:\n" + "\n".join(noise))
    if stderr.count("no audio device, sound is off") > 1:
        fail("the missing sound device is reported more than once:\n" + stderr)
    if stderr.count("cannot open \"") != (1 if finale else 0):
        fail("the page that did not open is not logged exactly once:\n" + stderr)
    frames = open(os.path.join(out, "frames.csv")).read().splitlines()
    if len(frames) < 600 or not frames[0].startswith("frame,scene,"):
        fail(f"frames.csv has {len(frames)} lines")
    if " fps; " not in stdout:
        fail(f"no frame rate line in:\n{stdout}")
    print("window_play: home, Play, level selection, home in " + "; ".join(seen) + f"; the title said \"{title}\"; "
          + [line for line in stdout.splitlines() if " fps; " in line][0])
    print(f"window_play: the window as shown: {', '.join(f'{out}/window{i}.png' for i in shapes)}")


if __name__ == "__main__":
    main()
