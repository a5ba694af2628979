#!/usr/bin/env python3
"""Checks the dumps of screens.script on one screen: the chat ran to its end once, its arrows are
gone and the overlay's next button grew, and next led to level selection on level 2."""
from checks import Checks, effects, find, nodes

checks = Checks("screens")
check = checks.check

complete = checks.load("complete.json")
check(complete["scene"] == "ChatView", f"the chat ended on {complete['scene']}")
played = effects(complete, "FullParticle.mp3")
check(len(played) == 1, f"FullParticle.mp3 played {len(played)} times, expected once")
chat = complete["tree"]["children"][0]
arrows = [n for n in chat["children"] if n.get("image") == "uiNext.png"]
check(len(arrows) == 2 and all(a["opacity"] == 0 for a in arrows),
      f"the chat's arrows after the last line: {[(a['x'], a['opacity']) for a in arrows]}")
overlay_next = [n for o in find(chat, **{"class": "CommonClass"}) for n in nodes(o) if n.get("image") == "uiNext.png"]
check(len(overlay_next) == 1 and overlay_next[0]["box"][2] > 100,
      f"the overlay's next button has not grown: {[n['box'] for n in overlay_next]}")

end = checks.load("end.json")
check(end["scene"] == "LevelScreen", f"ended on {end['scene']}")
check(end["globals"]["ViewNo"] == 2, f"ViewNo is {end['globals']['ViewNo']}")
pages = [n["page"] for n in find(end["tree"], type="PageView")]
check(pages == [1], f"page view on {pages}, expected the page of level 2 (index 1)")
shot = checks.path("end.png")
try:
    with open(shot, "rb") as f:
        header = f.read(24)
    size = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
    screen = (end["screen"]["w"], end["screen"]["h"])
    check(header[:8] == b"\x89PNG\r\n\x1a\n" and size == screen, f"end.png is {size}, the screen {screen}")
except OSError as e:
    check(False, f"cannot read {shot}: {e.strerror}")

checks.finish()
