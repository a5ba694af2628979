#!/usr/bin/env python3
"""Writes the game's particle systems as XML property lists, one file per effect.

Every value is in design units (the 768 x 1024 screen), seconds and degrees; colours are 0..1.
The emitter sits where the game puts the node, so every file's source position is (0, 0).
Output is byte-for-byte the same on every run.

Usage: particles.py --out <resource dir> [--list]
"""

import argparse
import os
import sys

GL_ONE = 1
GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771

NORMAL = {"blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA}
ADDITIVE = {"blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE}

INTEGER_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"}

# Every key the engine reads, so each file is complete on its own.
BASE = {
    "maxParticles": 50,
    "duration": -1.0,
    "emitterType": 0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "speed": 0.0, "speedVariance": 0.0,
    "angle": 90.0, "angleVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelerationVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelerationVariance": 0.0,
    "startParticleSize": 20.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": -1.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0,
    "startColorVarianceBlue": 0.0, "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0, "finishColorVarianceAlpha": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0,
    "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
}


def colours(start, finish, start_variance=(0, 0, 0, 0), finish_variance=(0, 0, 0, 0)):
    keys = {}
    for prefix, values in (("startColor", start), ("finishColor", finish),
                           ("startColorVariance", start_variance), ("finishColorVariance", finish_variance)):
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), values):
            keys[prefix + channel] = float(value)
    return keys


def petals_falling_from_above(rgb, variance):
    """Petals thrown over the fire: they enter at the top edge, tumble and fall out at the bottom.

    The emitter sits about 80 above the top edge; a petal needs some 3.5 s to cross the screen,
    and lives longer, so it leaves at the bottom rather than fading in view."""
    return {
        "maxParticles": 30, "duration": -1.0,
        "particleLifespan": 5.0, "particleLifespanVariance": 0.4,
        "speed": 120.0, "speedVariance": 50.0,
        "angle": 270.0, "angleVariance": 14.0,
        "gravityy": -110.0,
        "startParticleSize": 34.0, "startParticleSizeVariance": 10.0,
        "finishParticleSize": -1.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0,
        "rotationEnd": 540.0, "rotationEndVariance": 360.0,
        "sourcePositionVariancex": 420.0, "sourcePositionVariancey": 30.0,
        **colours(rgb + (1.0,), rgb + (1.0,), variance + (0.0,), variance + (0.0,)),
        **NORMAL,
        "textureFileName": "ParticlePetal.png",
    }


def celebration_petals(rgb, variance, angle_variance, speed, size):
    """Petals shot up from the middle of the screen that rain back down over all of it.

    About 1.5 s of throwing; each petal rises to near the top edge and falls out at the bottom
    before it dies, so none vanishes in view. Finished after about 5 s."""
    return {
        "maxParticles": 150, "duration": 1.5,
        "particleLifespan": 3.3, "particleLifespanVariance": 0.3,
        "speed": speed, "speedVariance": 180.0,
        "angle": 90.0, "angleVariance": angle_variance,
        "gravityy": -700.0,
        "startParticleSize": size, "startParticleSizeVariance": 12.0,
        "finishParticleSize": size - 8.0, "finishParticleSizeVariance": 6.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0,
        "rotationEnd": 720.0, "rotationEndVariance": 360.0,
        "sourcePositionVariancex": 160.0, "sourcePositionVariancey": 20.0,
        **colours(rgb + (1.0,), rgb + (1.0,), variance + (0.0,), variance + (0.0,)),
        **NORMAL,
        "textureFileName": "ParticlePetal.png",
    }


EFFECTS = [
    # Loading screen, high on the screen behind nothing but the label: stars appear all over the
    # upper half, drift a little, turn slowly, shrink and fade out.
    ("Common", "BgStar.plist", {
        "maxParticles": 40, "duration": -1.0,
        "particleLifespan": 2.5, "particleLifespanVariance": 1.0,
        "speed": 6.0, "speedVariance": 6.0,
        "angle": 90.0, "angleVariance": 180.0,
        "startParticleSize": 30.0, "startParticleSizeVariance": 12.0,
        "finishParticleSize": 6.0, "finishParticleSizeVariance": 4.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0,
        "rotationEnd": 90.0, "rotationEndVariance": 90.0,
        "sourcePositionVariancex": 370.0, "sourcePositionVariancey": 300.0,
        **colours((1.0, 0.95, 0.75, 1.0), (1.0, 0.8, 0.4, 0.0), (0.0, 0.05, 0.25, 0.2)),
        **ADDITIVE,
        "textureFileName": "ParticleStar.png",
    }),
    # A step done: a golden burst of stars flying out, slowing, falling a little and fading.
    # About 45 stars thrown in 0.3 s; finished after about 1.5 s. (The steamers make it endless.)
    ("Common", "ToolComplate1.plist", {
        "maxParticles": 120, "duration": 0.3,
        "particleLifespan": 0.8, "particleLifespanVariance": 0.3,
        "speed": 380.0, "speedVariance": 120.0,
        "angle": 90.0, "angleVariance": 180.0,
        "gravityy": -300.0,
        "radialAcceleration": -200.0, "radialAccelerationVariance": 60.0,
        "startParticleSize": 38.0, "startParticleSizeVariance": 12.0,
        "finishParticleSize": 8.0, "finishParticleSizeVariance": 4.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0,
        "rotationEnd": 360.0, "rotationEndVariance": 180.0,
        "sourcePositionVariancex": 12.0, "sourcePositionVariancey": 12.0,
        **colours((1.0, 0.85, 0.3, 1.0), (1.0, 0.55, 0.1, 0.0), (0.0, 0.1, 0.2, 0.0)),
        **ADDITIVE,
        "textureFileName": "ParticleStar.png",
    }),
    # An activity done: marigold petals (orange to yellow) and rose petals (red to pink).
    ("Common", "Flowerpart1.plist",
     celebration_petals((1.0, 0.62, 0.06), (0.0, 0.2, 0.06), angle_variance=20.0, speed=850.0, size=40.0)),
    ("Common", "Flowerpart2.plist",
     celebration_petals((0.92, 0.2, 0.42), (0.06, 0.15, 0.15), angle_variance=26.0, speed=780.0, size=36.0)),
    # The shower head's spray: a steady jet of drops pointing down and to the left in the tool's
    # own axes (the game turns the tool), falling a little and fading.
    ("Common", "showerParticle.plist", {
        "maxParticles": 140, "duration": -1.0,
        "particleLifespan": 0.7, "particleLifespanVariance": 0.15,
        "speed": 520.0, "speedVariance": 80.0,
        "angle": 240.0, "angleVariance": 10.0,
        "gravityy": -400.0,
        "startParticleSize": 16.0, "startParticleSizeVariance": 5.0,
        "finishParticleSize": 10.0, "finishParticleSizeVariance": 3.0,
        "sourcePositionVariancex": 8.0, "sourcePositionVariancey": 8.0,
        **colours((0.75, 0.92, 1.0, 0.95), (0.6, 0.85, 1.0, 0.2), (0.1, 0.05, 0.0, 0.05)),
        **NORMAL,
        "textureFileName": "ParticleDrop.png",
    }),
    # Soap lather: bubbles around the soap bar that rise, grow a little and pop (fade).
    ("FaceSpa", "soapBubbles.plist", {
        "maxParticles": 40, "duration": -1.0,
        "particleLifespan": 1.6, "particleLifespanVariance": 0.5,
        "speed": 60.0, "speedVariance": 30.0,
        "angle": 90.0, "angleVariance": 60.0,
        "gravityy": 40.0,
        "startParticleSize": 24.0, "startParticleSizeVariance": 12.0,
        "finishParticleSize": 34.0, "finishParticleSizeVariance": 10.0,
        "sourcePositionVariancex": 40.0, "sourcePositionVariancey": 25.0,
        **colours((1.0, 1.0, 1.0, 0.9), (0.85, 0.95, 1.0, 0.0), (0.0, 0.0, 0.0, 0.1)),
        **NORMAL,
        "textureFileName": "ParticleBubble.png",
    }),
    # The ceremony's flower shower, one colour per file: marigold, yellow, red, rose, jasmine white.
    ("WeddingView", "FeraFlower1.plist", petals_falling_from_above((1.0, 0.55, 0.05), (0.0, 0.1, 0.05))),
    ("WeddingView", "FeraFlower2.plist", petals_falling_from_above((1.0, 0.86, 0.12), (0.0, 0.08, 0.1))),
    ("WeddingView", "FeraFlower3.plist", petals_falling_from_above((0.86, 0.08, 0.12), (0.08, 0.05, 0.05))),
    ("WeddingView", "FeraFlower4.plist", petals_falling_from_above((0.96, 0.4, 0.62), (0.04, 0.12, 0.1))),
    ("WeddingView", "FeraFlower5.plist", petals_falling_from_above((1.0, 0.97, 0.9), (0.0, 0.03, 0.08))),
]


def number(value):
    # Shortest text that reads back as the same double: stable across runs and platforms.
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def plist_text(keys):
    entries = dict(BASE)
    entries.update(keys)
    unknown = set(entries) - set(BASE) - {"textureFileName"}
    if unknown:
        raise ValueError("unknown emitter keys: " + ", ".join(sorted(unknown)))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
    ]
    for key in sorted(entries):
        value = entries[key]
        lines.append("\t<key>%s</key>" % key)
        if isinstance(value, str):
            lines.append("\t<string>%s</string>" % value)
        elif key in INTEGER_KEYS:
            lines.append("\t<integer>%d</integer>" % int(value))
        else:
            lines.append("\t<real>%s</real>" % number(value))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="the resource folder (files go into its search-path folders)")
    parser.add_argument("--list", action="store_true", help="print the files it writes, relative to --out")
    args = parser.parse_args()
    if args.list:
        for folder, name, _ in EFFECTS:
            print(folder + "/" + name)
        return 0
    if not args.out:
        parser.error("--out is required")
    for folder, name, keys in EFFECTS:
        directory = os.path.join(args.out, folder)
        os.makedirs(directory, exist_ok=True)
        with open(os.path.join(directory, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(plist_text(keys))
    return 0


if __name__ == "__main__":
    sys.exit(main())
