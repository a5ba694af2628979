"""The henna checkers' one check: the chosen design previewed red on the selection, then all four
tools done, the design stained red, the finale played once and the overlay's next button released.
Each henna_*.check.py names its target ("hand" or "leg") and design number."""
from checks import Checks, nodes


def check_henna(name, target, design):
    c = Checks(name)
    prefix = "HM" if target == "hand" else "LM"
    chosen = c.load(f"{target}_selection.json")
    c.check(chosen["globals"]["SelectedMehndi"] == design, f"SelectedMehndi {chosen['globals']['SelectedMehndi']}")
    c.check(chosen["globals"]["isHandMehndi"] is (target == "hand"), "wrong henna target")
    previews = [n for n in nodes(chosen["tree"]) if n.get("image") == f"{prefix}RedMehndi{design}.png"]
    c.check(previews and previews[0]["opacity"] == 255, f"red preview of design {design}: {previews}")

    done = c.load(f"{target}_finished.json")
    tree = list(nodes(done["tree"]))
    # Both targets share the hand's panel icons.
    icons = {n["image"]: n["opacity"] for n in tree if n.get("image", "").startswith("HMPanelTool")}
    c.check(icons == {f"HMPanelTool{k}.png": 150 for k in range(1, 5)}, f"panel icons not all done: {icons}")
    red = [n for n in tree if n.get("image") == f"{prefix}RedMehndi{design}.png" and n["x"] < 10000]
    c.check(red and red[0]["opacity"] == 255, f"red design not fully shown: {red}")
    fresh = [n for n in tree if n.get("image") == f"{prefix}Mehndi{design}.png"]
    c.check(fresh and fresh[0]["opacity"] == 0, f"fresh design not washed off: {fresh}")
    overlay = [n for n in tree if n.get("class") == "CommonClass"]
    c.check(len(overlay) == 1, "no overlay")
    if overlay:
        buttons = {b.get("image"): b for b in overlay[0]["children"]}
        nxt = buttons.get("uiNext.png")
        c.check(nxt is not None and nxt["scaleX"] > 0.85 and nxt["actions"] > 0, f"next button not pulsing: {nxt}")
        lvl = buttons.get("uiLevel.png")
        c.check(lvl is not None and lvl["scaleX"] == 0, f"level button still shown: {lvl}")
    played = [e["file"] for e in done["audio"]["log"] if e["op"] == "playEffect"]
    c.check(played.count("FullParticle.mp3") == 1, f"FullParticle.mp3 played {played.count('FullParticle.mp3')} times")
    for loop in ("MehndiDry.mp3", "Shower.mp3"):
        c.check(played.count(loop) == 1, f"{loop} started {played.count(loop)} times")
        c.check(all(l["file"] != loop for l in done["audio"].get("loopingEffects", [])), f"{loop} still looping")
    listeners = [l for l in done["listeners"] if l["owner"] == "MehndiView"]
    c.check(listeners and not listeners[0]["enabled"], f"the scene still takes touches: {listeners}")
    c.finish()
