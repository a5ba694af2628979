#!/usr/bin/env python3
"""Checks dumps.script: each "dump-since-last" holds exactly the log entries a full dump at the
same moment adds to the previous one, says since when, and every dump reports the textures."""
from checks import Checks

checks = Checks("dumps")
check = checks.check


def logs(dump):
    return {"calls": dump["calls"], "audio.log": dump["audio"]["log"], "messages": dump["messages"]}


home = checks.load("home.json")
for previous, new, full in [(home, "play_new.json", "play_full.json"),
                            ("play_full.json", "level_new.json", "level_full.json")]:
    previous = checks.load(previous) if isinstance(previous, str) else previous
    since, now = checks.load(new), checks.load(full)
    check(since.get("since") == previous["time"], f"{new}: since {since.get('since')}, previous dump at {previous['time']}")
    check("since" not in now, f"{full}: a full dump says since when")
    check(since["tree"] == now["tree"] and since["globals"] == now["globals"], f"{new}: not the same state as {full}")
    for name, entries in logs(since).items():
        expected = logs(now)[name][len(logs(previous)[name]):]
        check(entries == expected, f"{new}: {name} has {len(entries)} entries, expected the {len(expected)} new ones")
    check(len(since["calls"]) > 0 and len(since["audio"]["log"]) > 0, f"{new}: nothing happened between the dumps")

for name in ["home.json", "play_new.json", "play_full.json", "level_new.json", "level_full.json"]:
    textures = checks.load(name).get("textures", {})
    check(textures.get("count", 0) > 0 and textures.get("cpuBytes", 0) + textures.get("gpuBytes", 0) > 0,
          f"{name}: textures {textures}")
level = checks.load("level_full.json")["textures"]
check(level["preloaded"] > 0, f"the loading passes preloaded nothing: {level}")

checks.finish()
