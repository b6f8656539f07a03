"""Writes every sprite file of assets/art/ from the generators in this folder.

Run from anywhere: python3 tools/art/make_art.py. The written .txt files are what the game loads;
designers may edit them directly (then keep the generator in step or stop regenerating that file).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import palette  # noqa: E402
from pixel import SpriteFile  # noqa: E402
import backdrops  # noqa: E402
import bosses  # noqa: E402
import effects  # noqa: E402
import enemies  # noqa: E402
import hacker  # noqa: E402
import police  # noqa: E402
import terrain  # noqa: E402
import ui  # noqa: E402

ART = os.path.join(HERE, "..", "..", "assets", "art")

GROUPS = [
    ("hacker", "The hacker, its electric shock and its dust.", hacker.build),
    ("enemies", "The six walking enemies, the explosion and the shock flash.", enemies.build),
    ("police", "The police chaser and its fog.", police.build),
    ("bosses", "The goblin, the soldier and the knight, the bullet, the boss bar and the arena barriers.",
     bosses.build),
    ("terrain", "Terrain of the three seasons, hazards, the coin, the leaves, the goal device and fireworks.",
     terrain.build),
    ("effects", "Glows and flashes over the world: the goal device's halo and flash, the shock's glow, a spark.",
     effects.build),
    ("backdrops", "Two backdrop tiles per season that join without a seam in either order.", backdrops.build),
    ("ui", "The user interface: control buttons, labels, stars, panels, signs, loading screen and main menu.", ui.build),
]


def main(only=None):
    os.makedirs(ART, exist_ok=True)
    palette.write(os.path.join(ART, "palette.txt"))
    for name, title, build in GROUPS:
        if only and name not in only:
            continue
        sf = SpriteFile(title)
        build(sf)
        sf.write(os.path.join(ART, name + ".txt"))


if __name__ == "__main__":
    main(sys.argv[1:])
