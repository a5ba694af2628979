"""Shared checks of the decoration levels' dumps: the scene, the rings or items shown, the
celebration played once and the overlay's next button pulsing in the level button's place."""
import json


class Dumps:
    def __init__(self, out):
        self.out = out
        self.failures = []

    def load(self, name):
        with open(f"{self.out}/{name}") as f:
            return json.load(f)

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)


def nodes(tree):
    """Every node of the tree, depth first, each with its parent's class or type."""
    stack = [(tree, None)]
    while stack:
        node, parent = stack.pop()
        yield node, parent
        for child in reversed(node.get("children", [])):
            stack.append((child, node))


def sprites(dump, image):
    return [n for n, _ in nodes(dump["tree"]) if n.get("image") == image]


def overlay_buttons(dump):
    """The overlay's (level button, next button) nodes."""
    level = next = None
    for node, parent in nodes(dump["tree"]):
        if parent is not None and parent.get("class") == "CommonClass":
            if node.get("image") == "uiLevel.png":
                level = node
            if node.get("image") == "uiNext.png":
                next = node
    return level, next


def effects(dump, file):
    return [e for e in dump["audio"]["log"] if e["op"] == "playEffect" and e["file"] == file]


def check_complete(d, dump, scene, celebrations=1):
    """`celebrations`: how many fanfares the audio log (kept since launch) should hold by now."""
    d.check(dump["scene"] == scene, f"scene {dump['scene']}, not {scene}")
    d.check(len(effects(dump, "FullParticle.mp3")) == celebrations,
            f"{scene}: {len(effects(dump, 'FullParticle.mp3'))} fanfares since launch, not {celebrations}")
    level, next = overlay_buttons(dump)
    d.check(level is not None and level["scaleX"] == 0, "the level button still shows")
    d.check(next is not None and next["scaleX"] > 0.85, "the next button is not shown")
    d.check(next is not None and next["actions"] >= 1, "the next button does not pulse")
    if level is not None and next is not None:
        d.check(abs(level["x"] - next["x"]) < 0.01 and abs(level["y"] - next["y"]) < 0.01,
                "the next button is not in the level button's place")


def check_not_complete(d, dump):
    d.check(len(effects(dump, "FullParticle.mp3")) == 0, "celebrated too early")
