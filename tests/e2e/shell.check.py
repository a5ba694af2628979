#!/usr/bin/env python3
"""Checks the dumps of shell.script: sound off kept, the shared picture, the interstitial due
after the overlay and home button, and the app ended by the exit popup."""
import json
import sys

out = sys.argv[1]
def load(name):
    with open(f"{out}/{name}") as f:
        return json.load(f)

failures = []
def check(condition, message):
    if not condition:
        failures.append(message)

share = load("after_share.json")
check(share["globals"]["isSound"] is False, "sound still on after its button")
check(share["audio"]["effectsVolume"] == 0, "effects volume not 0 with sound off")
check("wedding.png" in share["files"], f"no wedding.png written: {share['files']}")
shares = [c for c in share["calls"] if c["to"] == "host" and c["name"] == "ShareTo"]
check(shares and shares[0]["args"] == ["wedding.png"], f"ShareTo calls: {shares}")

ended = load("ended.json")
check(ended["ended"] is True, "the exit popup's yes did not end the app")
check(ended["scene"] == "MainScreen", f"ended on {ended['scene']}")
check(ended["globals"]["isSound"] is False, "the sound setting did not survive the visits")
gameovers = [c for c in ended["calls"] if (c["to"] == "ads" and c["name"] == "show" and c["args"] == ["gameover"])
             or (c["to"] == "host" and c["name"] == "showInterstitialAd")]
check(len(gameovers) == 2, f"expected two interstitial requests (overlay, home button): {gameovers}")

for f in failures:
    print("shell.check:", f)
sys.exit(1 if failures else 0)
