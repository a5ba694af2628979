#!/usr/bin/env python3
"""Checks the dumps of styling.script: level 9 reached by paging, the item strip dragged, the
eleven makeup choices stored and celebrated once, the dress-up scene showing that made-up face at
half size, its seven choices in their own rows, and its completion."""
import json
import sys

out = sys.argv[1]


def load(name):
    with open(f"{out}/{name}") as f:
        return json.load(f)


def nodes(dump):
    found = []

    def walk(n):
        found.append(n)
        for c in n.get("children", []):
            walk(c)
    walk(dump["tree"])
    return found


def effects(dump, file):
    return sum(1 for e in dump["audio"]["log"] if e.get("op") == "playEffect" and e.get("file") == file)


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


pages = [n for n in nodes(load("levels_page9.json")) if n.get("type") == "PageView"]
check(pages and pages[0].get("page") == 8, f"level selection not on level 9's page: {pages[:1]}")

strips = [n for n in nodes(load("makeup_strip_dragged.json")) if n.get("type") == "ScrollView" and n["x"] < 300]
check(strips and strips[0]["offset"][0] < -400, f"the item strip was not dragged: {strips[:1]}")

# hair 3, eye colour 6, earrings 2, eyeliner 3, eye shadow 4, lipstick 1, blush 3, necklace 4,
# bindi 2, nose ring 1, head jewel 3
chosen = [3, 6, 2, 3, 4, 1, 3, 4, 2, 1, 3]
done = load("makeup_done.json")
check(done["scene"] == "MakeUp", f"makeup ended on {done['scene']}")
check(done["globals"]["SetItem"][1:12] == chosen, f"makeup rows: {done['globals']['SetItem'][1:12]}")
buttons = {n["image"]: n for n in nodes(done) if n.get("image") in ("uiLevel.png", "uiNext.png")}
check(buttons["uiLevel.png"]["scaleX"] == 0, "the level button still shows after makeup")
check(buttons["uiNext.png"]["scaleX"] > 0.85 and buttons["uiNext.png"]["actions"] >= 1,
      f"the next button does not pulse: {buttons['uiNext.png']}")
check(effects(done, "FullParticle.mp3") == 1, "makeup completion not celebrated exactly once")
check(done["globals"]["ViewNo"] == 9, f"ViewNo {done['globals']['ViewNo']} in makeup")

start = load("dressup_start.json")
check(start["scene"] == "DressUp", f"dress-up not running: {start['scene']}")
images = {}
for n in nodes(start):
    if "image" in n:
        images.setdefault(n["image"], n)
for k, item in enumerate(chosen, start=1):
    name = f"MVuse{k}{item}.png"
    check(name in images, f"dress-up face lacks the makeup choice {name}")
face = images.get("MVface.png")
if face:
    x, y, w, h = face["box"]
    check(abs(x + w / 2 - 355) < 1 and abs(y + h / 2 - 815) < 1, f"the face is not at half size on the dress: {face['box']}")
    check(abs(w - 150) < 1, f"the face is not drawn at half size: {face['box']}")
check(start["globals"]["ViewNo"] == 10, f"ViewNo {start['globals']['ViewNo']} in dress-up")

final = load("dressup_done.json")
check(final["globals"]["SetItem"][51:58] == [3, 2, 4, 1, 2, 3, 4], f"dress-up rows: {final['globals']['SetItem'][51:58]}")
check(final["globals"]["SetItem"][1:12] == chosen, "dress-up changed the makeup rows")
buttons = {n["image"]: n for n in nodes(final) if n.get("image") in ("uiLevel.png", "uiNext.png")}
check(buttons["uiLevel.png"]["scaleX"] == 0 and buttons["uiNext.png"]["actions"] >= 1, "dress-up not complete")
check(effects(final, "FullParticle.mp3") == 2, "dress-up completion not celebrated exactly once")
shown = {n.get("image") for n in nodes(final)}
for name in ["DVuse83.png", "DVuse13.png", "MVuse11.png", "MVuse34.png", "MVuse81.png", "MVuse102.png",
             "MVuse113.png", "DVuse74.png"]:
    check(name in shown, f"dress-up does not show {name}")

for f in failures:
    print("styling.check:", f)
sys.exit(1 if failures else 0)
