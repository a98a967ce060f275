"""Small helpers that write the shell's SVG pictures in the studio's flat style.

Every shape gets the same 3-unit outline in the dark tone of its own colour; the rasteriser
(nanosvg) draws paths, basic shapes, groups, solid fills, strokes and opacity only.
"""
import math
import os

INK = "#2b2118"
NIGHT = "#1f2a44"
NIGHT_DK = "#161e33"
NIGHT_LT = "#2c3a5c"
TEAL = "#24525c"
TEAL_LT = "#2f6b77"
TEAL_DK = "#183a42"
CREAM = "#f4ead5"
CREAM_LT = "#fffaf0"
CREAM_DK = "#d9c9a8"
ORANGE = "#f08a3c"
ORANGE_LT = "#f6a766"
ORANGE_DK = "#c4652a"
YELLOW = "#ffd166"
YELLOW_DK = "#d9a93f"
RED = "#d1495b"
RED_LT = "#e06877"
RED_DK = "#a3333f"
GREY = "#9a9488"
GREY_LT = "#b3ada0"
GREY_DK = "#746f65"

SW = 3  # the one stroke width

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "art", "pictures", "shell")


def f(v):
    """A number without trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def doc(box, body):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}" '
            f'width="{f(w)}" height="{f(h)}">\n{body}\n</svg>\n')


def write(name, box, parts):
    body = "\n".join(p for p in flatten(parts) if p)
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(doc(box, body))


def flatten(parts):
    if isinstance(parts, str):
        yield parts
        return
    for p in parts:
        if isinstance(p, (list, tuple)):
            yield from flatten(p)
        else:
            yield p


def style(fill=None, stroke=None, sw=SW, opacity=None, join="round"):
    s = f'fill="{fill or "none"}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="{join}" stroke-linecap="round"'
    if opacity is not None:
        s += f' opacity="{f(opacity)}"'
    return s


def rect(x, y, w, h, r=0, **st):
    rr = f' rx="{f(r)}" ry="{f(r)}"' if r else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr} {style(**st)}/>'


def circle(cx, cy, r, **st):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {style(**st)}/>'


def ellipse(cx, cy, rx, ry, **st):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {style(**st)}/>'


def path(d, **st):
    return f'<path d="{d}" {style(**st)}/>'


def poly(points, **st):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" {style(**st)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=SW, opacity=None):
    op = f' opacity="{f(opacity)}"' if opacity is not None else ""
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round"{op}/>')


def group(parts, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{f(opacity)}"'
    return [f"<g{attrs}>", *flatten(parts), "</g>"]


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, outer, fill=YELLOW, stroke=INK, sw=SW, inner=None):
    return poly(star_points(cx, cy, outer, inner or outer * 0.48), fill=fill, stroke=stroke, sw=sw)


def gear_path(cx, cy, r_out, r_in, teeth, hole=0):
    """A gear outline: square-ish teeth between r_in and r_out, optional round hole."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((0.0, r_in), (0.18, r_out), (0.5, r_out), (0.68, r_in)):
            t = a + da * step
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    if hole:
        d += (f" M{f(cx + hole)},{f(cy)} A{f(hole)},{f(hole)} 0 1,0 {f(cx - hole)},{f(cy)}"
              f" A{f(hole)},{f(hole)} 0 1,0 {f(cx + hole)},{f(cy)} Z")
    return d


def rounded_top(x, y, w, h, r):
    """Path of a rectangle whose top corners are rounded (the light half of a button face)."""
    return (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)} "
            f"L{f(x + w - r)},{f(y)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} L{f(x + w)},{f(y + h)} Z")


def shadow(cx, cy, rx, ry, opacity=0.25):
    """The soft shadow under an object: a darker translucent ellipse."""
    return ellipse(cx, cy, rx, ry, fill=INK, opacity=opacity)
