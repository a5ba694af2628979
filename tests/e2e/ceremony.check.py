#!/usr/bin/env python3
"""Checks the dumps of ceremony.script: the garlands in order, picture 4 with its title and the
touch lock, the next button only after the celebration, and next stopping at the last level."""
import json
import re
import sys

out = sys.argv[1]
def load(name):
    with open(f"{out}/{name}") as f:
        return json.load(f)

def nodes(node):
    yield node
    for child in node.get("children", []):
        yield from nodes(child)

def showing(dump, image):
    return [n for n in nodes(dump["tree"]) if n.get("image") == image]

def at(dump, image, x, y):
    found = [n for n in showing(dump, image) if abs(n["x"] - x) < 0.01 and abs(n["y"] - y) < 0.01]
    return found[0] if found else None

failures = []
def check(condition, message):
    if not condition:
        failures.append(message)

def scale(node):
    return node["scaleX"] if node else None

groom = load("groom_garland.json")
check(scale(at(groom, "WVUse1.png", 216, 563)) == 1, "the groom's garland is not on him")
check(scale(at(groom, "WVUse11.png", 539, 579)) == 0, "the bride's garland came too early")

fera = load("picture4.json")
check(any(n["visible"] for n in showing(fera, "WVUse4.jpg")), "picture 4 is not showing")
check(any(n["visible"] for n in showing(fera, "WVUse41.png")), "the picture 4 overlay is hidden")
titles = [n for n in nodes(fera["tree"]) if n.get("text") == "Mangal Fera"]
check(titles and titles[0]["visible"], f"no visible 'Mangal Fera' title: {titles}")
locks = [l for l in fera["listeners"] if l["owner"] == "WeddingView" and l["kind"] == "touch"]
check(locks and not locks[0]["enabled"], f"touches not locked during the picture: {locks}")

before = load("before_done.json")
nexts = [n for n in showing(before, "uiNext.png")]
check(nexts and all(n["scaleX"] == 0 for n in nexts), "the next button came before the celebration")

done = load("done.json")
check(done["scene"] == "WeddingView", f"done on {done['scene']}")
for image, x, y in [("WVUse1.png", 216, 563), ("WVUse11.png", 539, 579), ("WVUse2.png", 376, 574)]:
    check(scale(at(done, image, x, y)) == 1, f"{image} not given at ({x}, {y})")
necklace = at(done, "WVUse6.png", 536, 635)
check(necklace and necklace["visible"], "the necklace is not on the bride")
mark = at(done, "WVUse5.png", 537, 854)
check(mark and mark["visible"], "the mark is not on the bride's head")
nexts = showing(done, "uiNext.png")
check(nexts and nexts[0]["scaleX"] > 0.85, f"next button not pulsing: {nexts[:1]}")
levels = showing(done, "uiLevel.png")
check(levels and levels[0]["scaleX"] == 0, "the level button is still there")
fanfares = [e for e in done["audio"]["log"] if e["op"] == "playEffect" and e["file"] == "FullParticle.mp3"]
check(len(fanfares) == 3, f"expected three fanfares (pictures 3 and 4, the end): {len(fanfares)}")

after = load("after_next.json")
check(after["scene"] == "LevelScreen", f"next led to {after['scene']}")
# The ceremony is level 11: next leads on to level 12 where there is one, else stays at 11.
last = len([n for n in nodes(after["tree"]) if re.fullmatch(r"Level\d+\.jpg", n.get("image", ""))])
level = min(12, last)
check(after["globals"]["ViewNo"] == level, f"ViewNo became {after['globals']['ViewNo']}, not {level}")
pages = [n["page"] for n in nodes(after["tree"]) if "page" in n]
check(pages == [level - 1], f"level selection opened on page {pages}, not level {level}'s")

for f in failures:
    print("ceremony.check:", f)
sys.exit(1 if failures else 0)
