#!/usr/bin/env python3
"""Sharing on a full disk, played by the real executable with its writable folder on a small tmpfs:
the home screen shares once with room to spare; then, with about 60 KB left, the home screen and
the finished invitation card share again. Each failed share must keep the first "wedding.png"
byte for byte, leave no partial file, hand nothing to the share sheet and tell the player in a
message box. Mounting needs root: run otherwise, the test is skipped (exit status 77).

usage: full_disk.py WEDDING OUT_DIR"""
import json
import os
import shlex
import shutil
import subprocess
import sys

from checks import Checks

SKIPPED = 77
HERE = os.path.dirname(os.path.abspath(__file__))
NOT_SAVED = "The picture could not be saved."

checks = Checks("full_disk", sys.argv[:1] + sys.argv[2:])
wedding, out = sys.argv[1], checks.out
check = checks.check

if os.geteuid() != 0:
    print("full_disk: mounting a tmpfs needs root; skipped")
    sys.exit(SKIPPED)
shutil.rmtree(out, ignore_errors=True)
disk = os.path.join(out, "disk")
os.makedirs(disk)
if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", disk]).returncode != 0:
    print("full_disk: cannot mount a tmpfs here; skipped")
    sys.exit(SKIPPED)


def play(name, script):
    """Plays `script` with the writable folder on the small disk; its dumps go to OUT_DIR/name."""
    run_out = os.path.join(out, name)
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    # A cross build runs under its emulator (WEDDING_EMULATOR, e.g. "qemu-aarch64 -L /").
    emulator = shlex.split(os.environ.get("WEDDING_EMULATOR", ""))
    run = subprocess.run(emulator + [wedding, "--headless", "--script", script, "--out", run_out, "--writable", disk],
                         env=env, capture_output=True, text=True, timeout=600)
    check(run.returncode == 0, f"{name}: exit status {run.returncode}: {run.stderr[-2000:]}")
    return run_out, run.stderr


def calls(dump_path, to, name):
    with open(dump_path, encoding="utf-8") as f:
        return [c["args"] for c in json.load(f)["calls"] if c["to"] == to and c["name"] == name]


def picture():
    with open(os.path.join(disk, "wedding.png"), "rb") as f:
        return f.read()


try:
    first_out, _ = play("room", os.path.join(HERE, "full_disk", "share_home.script"))
    check(calls(os.path.join(first_out, "shared.json"), "host", "ShareTo") == [["wedding.png"]],
          "with room on the disk the home screen's picture is not shared")
    good = picture()
    check(good.startswith(b"\x89PNG\r\n\x1a\n"), "the first wedding.png is not a PNG")

    # Fill the disk up to its last 60 KB: far less than one picture.
    free = shutil.disk_usage(disk).free
    with open(os.path.join(disk, "filler"), "wb") as f:
        f.write(b"\0" * max(0, free - 60 * 1024))
    check(shutil.disk_usage(disk).free <= 64 * 1024, f"{shutil.disk_usage(disk).free} bytes still free")

    for name, script, dump in (("home", os.path.join(HERE, "full_disk", "share_home.script"), "shared.json"),
                               ("card", os.path.join(HERE, "invitation.script"), "shared.json")):
        run_out, stderr = play(name, script)
        dump_path = os.path.join(run_out, dump)
        check(calls(dump_path, "host", "ShareTo") == [], f"{name}: a picture that was not saved was shared")
        boxes = calls(dump_path, "messagebox", "show")
        check(boxes.count([NOT_SAVED, "Alert"]) == 1, f"{name}: message boxes {boxes}")
        check(picture() == good, f"{name}: the last good wedding.png was changed")
        check(sorted(os.listdir(disk)) == ["filler", "wedding.png"], f"{name}: left on the disk: {os.listdir(disk)}")
        check("No space left on device" in stderr, f"{name}: the engine did not say why: {stderr[-2000:]}")
finally:
    subprocess.run(["umount", disk])
checks.finish()
