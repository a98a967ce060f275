"""Shared helpers of the seed wall (view 4) and the garden door (view 5): the conservatory's
palette, SVG writing into art/pictures/level1, and the small builders of symbol JSON."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "shellart"))

from svg import (INK, circle, doc, ellipse, f, flatten, group, line, path, poly, rect,  # noqa: E402,F401
                 shadow, star_points, style)

PICTURES = os.path.join(ROOT, "art", "pictures", "level1")
SYMBOLS = os.path.join(ROOT, "art", "symbols", "level1")

# the level's palette
DEEP = "#2f6b3e"
LEAF = "#4f9d5b"
FRESH = "#8cc47a"
TEAL = "#2a9d8f"
TERRA = "#c8643b"
TERRA_LT = "#d97a4f"
TERRA_DK = "#8e3f22"
CREAM = "#efe6d2"
CREAM_DK = "#d8cbb0"
GLASS = "#d3f0ea"
BRASS = "#d4a93a"
BRASS_LT = "#ecc95e"
BRASS_DK = "#8a6a1c"
IRON = "#1f6b64"
IRON_DK = "#154843"
OUTLINE = "#1f4d2c"
WOOD = "#a86b3c"
WOOD_LT = "#c4874f"
WOOD_DK = "#6b3f1f"
SOIL = "#6b4a32"
SOIL_DK = "#4a3222"
SOIL_LT = "#8a6446"
ROSE = "#d1495b"
ROSE_DK = "#8e2a38"
SUN = "#ffd166"
SKY = "#bfe6f5"


def write(name, box, parts):
    """Writes art/pictures/level1/<name> with the given viewBox (x, y, w, h)."""
    out = os.path.join(PICTURES, name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as fh:
        fh.write(doc(box, "\n".join(p for p in flatten(parts) if p)))
    return name


def sampled(cx, cy, rx, ry, n=24, a0=0.0, a1=360.0):
    """Points along an ellipse arc, for shapes that are later bent or projected."""
    import math
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def polyline_d(pts, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


# ---------------------------------------------------------------- symbol JSON

def child(kind, value, name=None, x=0, y=0, frames=None, keys=None, **extra):
    c = {}
    if name:
        c["name"] = name
    c[kind] = value
    if x:
        c["x"] = round(x, 2)
    if y:
        c["y"] = round(y, 2)
    if frames is not None:
        c["frames"] = list(frames) if isinstance(frames, (list, tuple)) else frames
    for k, v in extra.items():
        if v is not None:
            c[k] = v
    if keys:
        c["keys"] = keys
    return c


def pic(picture, **kw):
    return child("picture", picture, **kw)


def inst(symbol, **kw):
    return child("symbol", symbol, **kw)


def area(x, y, w, h, **kw):
    """An invisible rectangle: a tap area or a drop area."""
    return child("shape", {"rect": [x, y, w, h]}, **kw)


def key(frame, **v):
    k = {"frame": frame}
    k.update({n: (round(x, 3) if isinstance(x, float) else x) for n, x in v.items()})
    return k


def symbol(children, frames=1, labels=None, **extra):
    s = {"frames": frames} if frames != 1 else {}
    if labels:
        s["labels"] = labels
    s.update(extra)
    s["children"] = list(_children(children))
    return s


def _children(items):
    for c in items:
        if isinstance(c, (list, tuple)):
            yield from _children(c)
        elif c:
            yield c


def spot(k, x, y):
    """A zoom spot: thumbnail on a1, the close-up on a2 placed so its coordinates are the stage's."""
    return symbol([inst(f"L12Thumb{k}", name=f"m{k}_2", frames=[1, 1]),
                   inst(f"L12Inner{k}", name=f"m{k}_1", frames=[2, 2], x=-x, y=-y)],
                  frames=2, labels={"a1": 1, "a2": 2})


def scaled(parts, s, x=0, y=0, keep=0.8):
    """Parts drawn at close-up size, shrunk by s about (0, 0) and moved to (x, y), with their
    outlines kept near the one stroke width instead of shrinking with them."""
    import re
    text = "\n".join(p for p in flatten(parts) if p)
    text = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{f(float(m.group(1)) * keep / s)}"', text)
    return group([text], transform=f"translate({f(x)},{f(y)}) scale({f(s)})")
