"""Writes the pictures of the seed wall (view 4) and the garden door (view 5) into
art/pictures/level1/view4|view5 and their symbol files art/symbols/level1/view4.json and
view5.json. The output is committed; the game never runs this.

    python3 tools/level1art/views45/build.py
"""
import glob
import json
import os

from kit import PICTURES, SYMBOLS

import spot17
import spot18
import spot19
import spot20
import spot21
import spot22
import spot23
import spot24
import spot25
import spot26
import spot27
import view4_room
import view5_room

VIEWS = {
    4: [view4_room, spot17, spot18, spot19, spot20, spot21, spot22],
    5: [view5_room, spot23, spot24, spot25, spot26, spot27],
}


def main():
    for v, modules in VIEWS.items():
        for old in glob.glob(os.path.join(PICTURES, f"view{v}", "*.svg")):
            os.remove(old)  # so that a picture no longer drawn does not linger
        symbols = {}
        for m in modules:
            symbols.update(m.symbols())
        with open(os.path.join(SYMBOLS, f"view{v}.json"), "w") as fh:
            json.dump({"symbols": symbols}, fh, indent=1)
            fh.write("\n")


if __name__ == "__main__":
    main()
