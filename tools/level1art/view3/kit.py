"""Palette and writers shared by the pictures of view 3 (the bench corner) of the conservatory.

Shapes come from the shell's svg helper (one 3-unit outline in the object's darkest hue)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "shellart"))

from svg import (INK, circle, doc, ellipse, f, flatten, group, line, path,  # noqa: E402,F401
                 poly, rect, shadow, star)

PICS = os.path.join(ROOT, "art", "pictures", "level1", "view3")
SYMBOLS = os.path.join(ROOT, "art", "symbols", "level1", "view3.json")

# the room's palette
DEEP = "#2f6b3e"
LEAF = "#4f9d5b"
LIGHT = "#8cc47a"
TEAL = "#2a9d8f"
TEAL_DK = "#1f6b64"
TEAL_LT = "#6cc4b8"
TERRA = "#c8643b"
TERRA_LT = "#d97a4f"
TERRA_DK = "#8e3f22"
STONE = "#efe6d2"
STONE_DK = "#d6c8aa"
GLASS = "#d3f0ea"
BRASS = "#d4a93a"
BRASS_LT = "#ecc95f"
BRASS_DK = "#8a6a1c"
GREEN_INK = "#1f4d2c"
# natural colours of the furniture
WOOD = "#a86b3c"
WOOD_LT = "#c98d57"
WOOD_DK = "#6e4424"
WOOD_INK = "#472a14"
BRICK = "#b65a3c"
BRICK_LT = "#c96d4c"
BRICK_DK = "#7d3a22"
MORTAR = "#d9c7a6"
STEEL = "#c9d1d3"
STEEL_DK = "#59656a"
CLOTH = "#efe6d2"
CLOTH_DK = "#cbbd9b"


def write(name, box, parts):
    """One picture, relative to the view's picture folder."""
    body = "\n".join(p for p in flatten(parts) if p)
    out = os.path.join(PICS, name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as fh:
        fh.write(doc(box, body))
    return "level1/view3/" + name


def centred(w, h, cx=0, cy=0):
    """A viewBox of w × h centred on (cx, cy) in the clip's own coordinates."""
    return (cx - w / 2, cy - h / 2, w, h)


def translate(parts, dx, dy):
    return group(parts, transform=f"translate({f(dx)},{f(dy)})")


def write_symbols(symbols):
    with open(SYMBOLS, "w") as fh:
        json.dump({"symbols": symbols}, fh, indent=1)
        fh.write("\n")


def pic(picture, frames=None, **fields):
    """A picture child of a symbol."""
    c = {"picture": picture}
    if frames is not None:
        c["frames"] = frames
    c.update(fields)
    return c


def shape(rect_, frames=None, **fields):
    """An invisible box: a tap area, a drop area or a marker."""
    c = {"shape": {"rect": list(rect_)}}
    if frames is not None:
        c["frames"] = frames
    c.update(fields)
    return c
