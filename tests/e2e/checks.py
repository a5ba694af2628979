"""What the end-to-end checkers share: reading the dumps a script wrote into its --out folder,
walking their node trees, and collecting failures to report them all at the end.

    from checks import Checks, nodes
    checks = Checks("demo")             # the folder is the first command-line argument
    dump = checks.load("demo-end.json")
    checks.check(dump["scene"] == "LevelScreen", f"ended on {dump['scene']}")
    checks.finish()                      # prints "demo.check: ..." per failure; exit status 1 if any
"""
import json
import os
import sys


class Checks:
    def __init__(self, name, argv=None):
        argv = sys.argv if argv is None else argv
        self.name = name
        if len(argv) != 2:
            print(f"usage: {os.path.basename(argv[0])} OUT_DIR", file=sys.stderr)
            sys.exit(2)
        self.out = argv[1]
        self.failures = []

    def path(self, file):
        return os.path.join(self.out, file)

    def load(self, file):
        """The dump `file` under the output folder; a missing or broken one stops the check at once."""
        try:
            with open(self.path(file), encoding="utf-8") as f:
                return json.load(f)
        except OSError as e:
            self.stop(f"cannot read {self.path(file)}: {e.strerror}")
        except json.JSONDecodeError as e:
            self.stop(f"{self.path(file)} is not JSON: {e}")

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def stop(self, message):
        self.failures.append(message)
        self.finish()

    def finish(self):
        for f in self.failures:
            print(f"{self.name}.check:", f)
        sys.exit(1 if self.failures else 0)


def nodes(tree):
    """Every node of a dump's tree, depth first in drawing order, as the dump lists them."""
    yield tree
    for child in tree.get("children", []):
        yield from nodes(child)


def find(tree, **fields):
    """The nodes whose dump fields equal all of `fields` (find(tree, image="uiNext.png"))."""
    return [n for n in nodes(tree) if all(n.get(k) == v for k, v in fields.items())]


def effects(dump, file):
    """The playEffect calls of `file` in a dump's audio log."""
    return [e for e in dump["audio"]["log"] if e["op"] == "playEffect" and e["file"] == file]


def interstitial_requests(dump, since=None):
    """Requests for the full-screen ad: the SDK's gameover placement or the host activity's own."""
    return [c for c in dump["calls"]
            if (since is None or c["t"] >= since)
            and ((c["to"] == "ads" and c["name"] == "show" and c["args"] == ["gameover"])
                 or (c["to"] == "host" and c["name"] == "showInterstitialAd"))]
