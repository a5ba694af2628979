#!/usr/bin/env python3
"""Checks the dumps of shell.script: sound off kept, the shared picture, the interstitial due
after the overlay and home button, and the app ended by the exit popup."""
from checks import Checks, interstitial_requests

checks = Checks("shell")
check = checks.check

share = checks.load("after_share.json")
check(share["globals"]["isSound"] is False, "sound still on after its button")
check(share["audio"]["effectsVolume"] == 0, "effects volume not 0 with sound off")
check("wedding.png" in share["files"], f"no wedding.png written: {share['files']}")
shares = [c for c in share["calls"] if c["to"] == "host" and c["name"] == "ShareTo"]
check(shares and shares[0]["args"] == ["wedding.png"], f"ShareTo calls: {shares}")

ended = checks.load("ended.json")
check(ended["ended"] is True, "the exit popup's yes did not end the app")
check(ended["scene"] == "MainScreen", f"ended on {ended['scene']}")
check(ended["globals"]["isSound"] is False, "the sound setting did not survive the visits")
gameovers = interstitial_requests(ended)
check(len(gameovers) == 2, f"expected two interstitial requests (overlay, home button): {gameovers}")

checks.finish()
