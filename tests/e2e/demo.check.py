#!/usr/bin/env python3
"""Checks the dumps of the built-in demo (hosts/headless/demo.script): the chat completed once,
next led through a loading pass with an interstitial request to level selection on level 2."""
from checks import Checks, effects, interstitial_requests, nodes

checks = Checks("demo")
check = checks.check

complete = checks.load("07-chat-complete.json")
check(complete["scene"] == "ChatView", "the chat is still running after its last line")
played = effects(complete, "FullParticle.mp3")
check(len(played) == 1, f"FullParticle.mp3 played {len(played)} times, expected once")
labels = [n.get("text") for n in nodes(complete["tree"]) if n.get("type") == "Label"]
check("ok. Bye take care." in labels, f"last line not shown: {labels}")

level2 = checks.load("demo-end.json")
check(level2["scene"] == "LevelScreen", f"ended on {level2['scene']}")
check(level2["globals"]["ViewNo"] == 2, f"ViewNo is {level2['globals']['ViewNo']}")
check(level2["globals"]["isFullAd"] is False, "isFullAd still set after the pass")
pages = [n["page"] for n in nodes(level2["tree"]) if n.get("type") == "PageView"]
check(pages == [1], f"page view on {pages}, expected the page of level 2 (index 1)")
loading_start = checks.load("08-next-loading.json")["time"]
interstitials = interstitial_requests(level2, since=loading_start - 0.5)
check(len(interstitials) == 1, f"interstitial requests after next: {interstitials}")

checks.finish()
