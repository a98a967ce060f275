"""Drawing helpers for level one's items, lock wheels and inspection pages.

Builds on the shell's svg helpers (same flat style: one outline width, no filters) and adds the
two tricks the small pictures lean on: a union outline (stroke every shape first, fill them all
after, so overlapping parts read as one silhouette) and tubes (a thick dark stroke under a
thinner coloured one, for bars, shafts and handles)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "shellart"))

# the shell's helpers, used from here by every drawing module
from svg import (INK, circle, doc, ellipse, f, flatten, gear_path, group, line, path, poly,  # noqa: E402,F401
                 rect, star_points, style)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "art")
PICTURES = os.path.join(ROOT, "pictures")
SYMBOLS = os.path.join(ROOT, "symbols", "level1")

# the room's palette
DEEP = "#2f6b3e"
LEAF = "#4f9d5b"
FRESH = "#8cc47a"
TEAL = "#2a9d8f"
TERRA = "#c8643b"
CREAM = "#efe6d2"
GLASS = "#d3f0ea"
BRASS = "#d4a93a"
# the items' own colours, each with its light and dark tone
BRASS_LT, BRASS_DK = "#ecc95e", "#9c7420"
GOLD, GOLD_LT, GOLD_DK = "#f5c73a", "#ffe583", "#b8860f"
STEEL, STEEL_LT, STEEL_DK = "#aab6bd", "#dde4e7", "#6d7a82"
IRON, IRON_LT, IRON_DK = "#56626d", "#7f8c96", "#343d45"
WOOD, WOOD_LT, WOOD_DK = "#a8693a", "#c98a55", "#6e4020"
PAPER, PAPER_DK = "#f3ead6", "#d6c6a2"
KRAFT, KRAFT_LT, KRAFT_DK = "#c9a06a", "#ddbb8a", "#8f6a3a"
RED, RED_LT, RED_DK = "#d1495b", "#e67383", "#9e2f3f"
ORANGE, ORANGE_DK = "#f08a3c", "#b85e1e"
BLUE, BLUE_LT, BLUE_DK = "#3f73b8", "#6d98d4", "#274c80"
COPPER, COPPER_LT, COPPER_DK = "#c07040", "#dc9465", "#7f4322"
WHITE = "#ffffff"
LEAD = "#6b6f78"

SW = 3     # the outline
SW_IN = 2  # inner lines of small pictures


def write(rel, box, parts):
    """Write the picture art/pictures/<rel>."""
    body = "\n".join(p for p in flatten(parts) if p)
    out = os.path.join(PICTURES, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as fh:
        fh.write(doc(box, body))


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def d_poly(points, closed=True):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + (" Z" if closed else "")


def union(shapes, fill, outline=INK, sw=SW):
    """Shapes given as (kind, args) drawn as one silhouette: all outlines, then all fills."""
    under, over = [], []
    for kind, args in shapes:
        under.append(_shape(kind, args, style(fill=outline, stroke=outline, sw=sw * 2)))
        over.append(_shape(kind, args, style(fill=fill)))
    return under + over


def _shape(kind, a, st):
    if kind == "circle":
        return f'<circle cx="{f(a[0])}" cy="{f(a[1])}" r="{f(a[2])}" {st}/>'
    if kind == "ellipse":
        return f'<ellipse cx="{f(a[0])}" cy="{f(a[1])}" rx="{f(a[2])}" ry="{f(a[3])}" {st}/>'
    if kind == "rect":
        r = a[4] if len(a) > 4 else 0
        rr = f' rx="{f(r)}" ry="{f(r)}"' if r else ""
        return f'<rect x="{f(a[0])}" y="{f(a[1])}" width="{f(a[2])}" height="{f(a[3])}"{rr} {st}/>'
    if kind == "path":
        return f'<path d="{a}" {st}/>'
    if kind == "poly":
        return f'<polygon points="{pts(a)}" {st}/>'
    raise ValueError(kind)


def tube(d, colour, width, outline=INK, sw=SW, cap="round"):
    """A bar along path d: an outline stroke under the coloured one."""
    base = f'fill="none" stroke-linecap="{cap}" stroke-linejoin="round"'
    return [f'<path d="{d}" {base} stroke="{outline}" stroke-width="{f(width + 2 * sw)}"/>',
            f'<path d="{d}" {base} stroke="{colour}" stroke-width="{f(width)}"/>']


def stroke(d, colour, width, opacity=None, cap="round"):
    op = f' opacity="{f(opacity)}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')


def shine(d, width=2.5, opacity=0.75):
    """A white highlight stroke."""
    return stroke(d, WHITE, width, opacity)


def arc(cx, cy, r, a0, a1):
    """Path data of a circle arc from angle a0 to a1 (degrees, clockwise from +x)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large},{sweep} {f(x1)},{f(y1)}"


def at(x, y, rot=0, scale=1):
    t = f"translate({f(x)},{f(y)})"
    if rot:
        t += f" rotate({f(rot)})"
    if scale != 1:
        t += f" scale({f(scale)})"
    return t


def polar(cx, cy, r, deg):
    return cx + r * math.cos(math.radians(deg)), cy + r * math.sin(math.radians(deg))


def circle_d(cx, cy, r):
    return (f"M{f(cx + r)},{f(cy)} A{f(r)},{f(r)} 0 1,0 {f(cx - r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1,0 {f(cx + r)},{f(cy)} Z")


def holed(d, holes, **st):
    """A shape with holes cut through it (even-odd fill)."""
    return f'<path d="{d} {" ".join(holes)}" fill-rule="evenodd" {style(**st)}/>'


def ring(cx, cy, ro, ri, **st):
    return holed(circle_d(cx, cy, ro), [circle_d(cx, cy, ri)], **st)
