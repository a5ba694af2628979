#!/usr/bin/env python3
"""Checks the dumps of invitation.script: the popup's message, the typed entries on the card,
the celebration (share button shown, level button gone, next button pulsing) and the shared
picture, which is the design area (768 x 1024) and goes to the host's ShareTo."""
import struct

from checks import Checks, effects, nodes

checks = Checks("invitation")
check = checks.check
load = checks.load

message = load("popup_message.json")
check(message["scene"] == "NamePopup", f"the popup did not stay: {message['scene']}")
boxes = [c for c in message["calls"] if c["to"] == "messagebox"]
check([b["args"] for b in boxes] == [["Please Enter Groom Name", "Alert"]], f"message boxes: {boxes}")

start = load("card_start.json")
check(start["scene"] == "CardDecoration", f"next did not open the card: {start['scene']}")
check(start["globals"]["editName"][1:6] == ["Arjun", "Meera", "14", "2", "2027"],
      f"editName: {start['globals']['editName']}")
texts = [n.get("text") for n in nodes(start["tree"]) if n.get("type") == "Label"]
for wanted in ["Arjun", "Meera", "And", "Wedding\nCeremony\non\n14/2/2027"]:
    check(wanted in texts, f"the card shows no {wanted!r}: {texts}")

done = load("card_done.json")
by_image = {}
for n in nodes(done["tree"]):
    if n.get("image") in ("uiShare.png", "uiLevel.png", "uiNext.png"):
        by_image[n["image"]] = n
check(by_image.get("uiShare.png", {}).get("scaleX") == 1, f"share button: {by_image.get('uiShare.png')}")
check(by_image.get("uiLevel.png", {}).get("scaleX") == 0, f"level button: {by_image.get('uiLevel.png')}")
nxt = by_image.get("uiNext.png", {})
check(nxt.get("scaleX", 0) > 0.5 and nxt.get("actions", 0) > 0, f"next button not pulsing: {nxt}")
fanfares = effects(done, "FullParticle.mp3")
check(len(fanfares) == 1, f"celebration fanfares: {len(fanfares)}")

shared = load("shared.json")
check("wedding.png" in shared["files"], f"no wedding.png written: {shared['files']}")
shares = [c for c in shared["calls"] if c["to"] == "host" and c["name"] == "ShareTo"]
check([s["args"] for s in shares] == [["wedding.png"]], f"ShareTo calls: {shares}")
try:
    with open(checks.path("writable/wedding.png"), "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", "wedding.png is not a PNG")
    width, height = struct.unpack(">II", head[16:24])
    check((width, height) == (768, 1024), f"wedding.png is {width} x {height}")
except OSError as error:
    check(False, f"wedding.png: {error}")

checks.finish()
