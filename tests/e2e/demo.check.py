#!/usr/bin/env python3
"""Checks the dumps of the built-in demo (hosts/headless/demo.script), the whole story on one screen:
every level it plays was entered with ViewNo on that level and completed exactly once, the completions
came in order, no shown button lay mostly under the shown banner strip at a level's start or end,
each next requested one interstitial on its way to level selection, the card was shared
as a picture, every shot and the contact sheet were written at their sizes, and the engine warned
about nothing (a missing resource above all) in the whole run."""
import re
import struct

from checks import Checks, effects, find, interstitial_requests

# The levels the story plays, in order, with the scene each opens on and the scene it ends in.
LEVELS = [
    (1, "ChatView", "ChatView"),
    (2, "RingDecoration", "RingDecoration"),
    (3, "NamePopup", "CardDecoration"),
    (4, "DoliDecoration", "DoliDecoration"),
    (5, "CarDecoration", "CarDecoration"),
    (6, "FaceSpa", "FaceSpa"),
    (7, "MehndiSelection", "MehndiView"),
    (8, "MehndiSelection", "MehndiView"),
    (9, "MakeUp", "MakeUp"),
    (10, "DressUp", "DressUp"),
    (11, "WeddingView", "WeddingView"),
]
SHOTS = ["story/00-splash.png", "story/01-home.png", "story/02-loading.png", "story/03-levels.png"] + [
    f"levels/{n:02d}-{when}.png" for n, _, _ in LEVELS for when in ("start", "done")]

checks = Checks("demo")
check = checks.check


def png_size(name):
    try:
        with open(checks.path(name), "rb") as f:
            head = f.read(24)
    except OSError as e:
        check(False, f"cannot read {name}: {e.strerror}")
        return None
    if not check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is not a PNG"):
        return None
    return struct.unpack(">II", head[16:24])


# Nodes a player taps: widgets, edit boxes and the sprites that act as buttons or tabs.
BUTTON_TYPES = {"Button", "EditBox"}
BUTTON_IMAGE = re.compile(r"^(ui[A-Z]|Home(Play|More|Rate|Share|Sound|Privacy)|NPnextButton)|Tool\d+\.png$")


def overlap(a, b):
    """The intersection of two [x, y, w, h] boxes, or None."""
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return [x0, y0, x1 - x0, y1 - y0] if x1 > x0 and y1 > y0 else None


def shown_boxes(dump):
    """(node, box) for every shown node: visible with its ancestors, not transparent (opacities
    multiplied down as drawing does), of some size, and cut to the screen and to any scroll view
    it sits in."""
    g = dump["globals"]
    screen = [384 - 384 / g["iSx"], 512 - 512 / g["iSy"], 768 / g["iSx"], 1024 / g["iSy"]]

    def walk(node, opacity, clip):
        if not node["visible"]:
            return
        opacity *= node["opacity"] / 255
        box = overlap(node["box"], clip) if node["box"][2] > 0 and node["box"][3] > 0 else None
        if box and opacity > 0.02:
            yield node, box
        if node["type"] == "ScrollView":
            clip = overlap(node["box"], clip)
            if clip is None:
                return
        for child in node["children"]:
            yield from walk(child, opacity, clip)

    yield from walk(dump["tree"], 1.0, screen)


def buttons_under_strip(dump):
    """Shown buttons more than half of whose shown area lies under the shown banner strip."""
    shown = list(shown_boxes(dump))
    strips = [box for node, box in shown if node.get("image") == "Strip.png"]
    covered = []
    for node, box in shown:
        if node["type"] not in BUTTON_TYPES and not BUTTON_IMAGE.search(node.get("image", "")):
            continue
        under = sum(a[2] * a[3] for a in (overlap(box, s) for s in strips) if a)
        if under > 0.5 * box[2] * box[3]:
            covered.append(f"{node['type']} {node.get('image', '')} at {[round(v) for v in node['box']]}")
    return covered


def overlay_button(dump, image):
    buttons = [n for o in find(dump["tree"], **{"class": "CommonClass"}) for n in find(o, image=image)]
    return buttons[0] if buttons else {}


levels = checks.load("story/levels.json")
check(levels["scene"] == "LevelScreen", f"level selection was {levels['scene']}")
end = checks.load(f"levels/{LEVELS[-1][0]:02d}-done.json")

starts, dones = {}, {}
for number, first_scene, last_scene in LEVELS:
    start = starts[number] = checks.load(f"levels/{number:02d}-start.json")
    done = dones[number] = checks.load(f"levels/{number:02d}-done.json")
    check(start["scene"] == first_scene, f"level {number} opened on {start['scene']}, not {first_scene}")
    check(start["globals"]["ViewNo"] == number, f"level {number} opened with ViewNo {start['globals']['ViewNo']}")
    check(done["scene"] == last_scene, f"level {number} ended on {done['scene']}, not {last_scene}")
    check(done["globals"]["ViewNo"] == number, f"level {number} ended with ViewNo {done['globals']['ViewNo']}")
    # ViewComplete: not yet at the start; at the end the level button gone and the next button pulsing,
    # after the completion's fanfare (the ceremony plays it for its pictures too).
    if first_scene == last_scene:  # the invitation's details popup comes before its overlay
        check(overlay_button(start, "uiNext.png").get("scaleX") == 0, f"level {number}: next is up at the start")
        check(overlay_button(start, "uiLevel.png").get("scaleX", 0) > 0, f"level {number}: no level button at first")
    nxt = overlay_button(done, "uiNext.png")
    check(nxt.get("scaleX", 0) > 0.5 and nxt.get("actions", 0) > 0, f"level {number}: next is not pulsing: {nxt}")
    check(overlay_button(done, "uiLevel.png").get("scaleX") == 0, f"level {number}: the level button is still up")
    fanfares = [e for e in effects(done, "FullParticle.mp3") if e["t"] >= start["time"]]
    check(fanfares, f"level {number}: no FullParticle.mp3 in the level")

# The banner strip hides no control a player needs, at the start or the end of any level.
for number, _, _ in LEVELS:
    for when, dump in (("start", starts[number]), ("end", dones[number])):
        under = buttons_under_strip(dump)
        check(not under, f"level {number} at its {when}: under the banner strip: {'; '.join(under)}")

# The levels came one after the other, in order.
times = [(starts[n]["time"], dones[n]["time"]) for n, _, _ in LEVELS]
check(all(a < b for a, b in times) and all(b1 < a2 for (_, b1), (a2, _) in zip(times, times[1:])),
      f"the levels' start and end times are out of order: {times}")

# One interstitial per next (from each level's end to the next level's start), none before the first.
ads_before = interstitial_requests(starts[LEVELS[0][0]])
check(not ads_before, f"interstitials before the first level: {ads_before}")
for (number, _, _), (following, _, _) in zip(LEVELS, LEVELS[1:]):
    asked = [c for c in interstitial_requests(end, since=dones[number]["time"]) if c["t"] <= starts[following]["time"]]
    check(len(asked) == 1, f"from level {number} to level {following}: {len(asked)} interstitial requests")

# The invitation card shared as a picture of the design area.
card = dones[3]
check("wedding.png" in card["files"], f"no wedding.png written: {card['files']}")
shares = [c["args"] for c in card["calls"] if c["to"] == "host" and c["name"] == "ShareTo"]
check(shares == [["wedding.png"]], f"ShareTo calls: {shares}")
check(png_size("writable/wedding.png") == (768, 1024), f"wedding.png is {png_size('writable/wedding.png')}")

screen = (end["screen"]["w"], end["screen"]["h"])
for shot in SHOTS:
    size = png_size(shot)
    check(size is None or size == screen, f"{shot} is {size}, the screen {screen}")
sheet = png_size("story.png")
check(sheet is not None and sheet[0] > 1000 and sheet[1] > 1000, f"the contact sheet is {sheet}")

problems = [m for m in end["messages"] if m["level"] != "info"]
check(not problems, "the engine warned: " + "; ".join(f"t={m['t']} {m['text']}" for m in problems))

checks.finish()
