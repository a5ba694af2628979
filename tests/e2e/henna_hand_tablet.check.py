#!/usr/bin/env python3
"""Checks the dumps of henna_hand_tablet.script: the chosen design previewed red, then all four tools done,
the design stained red on the hand, the finale played and the overlay's next button released."""
import json
import sys

out = sys.argv[1]
def load(name):
    with open(f"{out}/{name}") as f:
        return json.load(f)

def nodes(node):
    yield node
    for child in node["children"]:
        yield from nodes(child)

failures = []
def check(condition, message):
    if not condition:
        failures.append(message)

chosen = load("hand_selection.json")
check(chosen["globals"]["SelectedMehndi"] == 9, f"SelectedMehndi {chosen['globals']['SelectedMehndi']}")
check(chosen["globals"]["isHandMehndi"] is True, "wrong henna target")
previews = [n for n in nodes(chosen["tree"]) if n.get("image") == "HMRedMehndi9.png"]
check(previews and previews[0]["opacity"] == 255, f"red preview of design 9: {previews}")

done = load("hand_finished.json")
tree = list(nodes(done["tree"]))
icons = {n["image"]: n["opacity"] for n in tree if n.get("image", "").startswith("HMPanelTool")}
check(icons == {f"HMPanelTool{k}.png": 150 for k in range(1, 5)}, f"panel icons not all done: {icons}")
red = [n for n in tree if n.get("image") == "HMRedMehndi9.png" and n["x"] < 10000]
check(red and red[0]["opacity"] == 255, f"red design not fully shown: {red}")
fresh = [n for n in tree if n.get("image") == "HMMehndi9.png"]
check(fresh and fresh[0]["opacity"] == 0, f"fresh design not washed off: {fresh}")
overlay = [n for n in tree if n.get("class") == "CommonClass"]
check(len(overlay) == 1, "no overlay")
if overlay:
    buttons = {c.get("image"): c for c in overlay[0]["children"]}
    nxt = buttons.get("uiNext.png")
    check(nxt is not None and nxt["scaleX"] > 0.85 and nxt["actions"] > 0, f"next button not pulsing: {nxt}")
    lvl = buttons.get("uiLevel.png")
    check(lvl is not None and lvl["scaleX"] == 0, f"level button still shown: {lvl}")
played = [e["file"] for e in done["audio"]["log"] if e["op"] == "playEffect"]
check(played.count("FullParticle.mp3") == 1, f"FullParticle.mp3 played {played.count('FullParticle.mp3')} times")
for loop in ("MehndiDry.mp3", "Shower.mp3"):
    check(played.count(loop) == 1, f"{loop} started {played.count(loop)} times")
    check(all(l["file"] != loop for l in done["audio"].get("loopingEffects", [])), f"{loop} still looping")
listeners = [l for l in done["listeners"] if l["owner"] == "MehndiView"]
check(listeners and not listeners[0]["enabled"], f"the scene still takes touches: {listeners}")

for f in failures:
    print("henna_hand_tablet.check:", f)
sys.exit(1 if failures else 0)
