"""The one SVG writer: the shapes of the studio's flat style and the pictures made of them.

Every shape gets the same 3-unit outline (`SW`) in the dark tone of its own colour. The game's
rasteriser (nanosvg) draws paths, basic shapes, groups, solid fills, strokes, opacity and simple
gradients only: no text, filters, masks or clip paths (see art/README.md).

A shape function returns SVG text; a picture is a list of them, nested as deep as is handy
(`flatten` walks it, empty entries are dropped). `picture(path, box, parts)` adds the picture
art/pictures/<path> to the build and returns `path`, ready for a symbol's "picture" field.
"""
import math
import re

from .output import active
from .palette import STUDIO

INK = STUDIO.ink
WHITE = "#ffffff"
SW = 3  # the one stroke width

# ---------------------------------------------------------------- pictures


def f(v):
    """A number without trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def doc(box, body):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}" '
            f'width="{f(w)}" height="{f(h)}">\n{body}\n</svg>\n')


def flatten(parts):
    if isinstance(parts, str):
        yield parts
        return
    for p in parts:
        if isinstance(p, (list, tuple)):
            yield from flatten(p)
        else:
            yield p


def picture(path, box, parts, defs=None):
    """Adds art/pictures/<path> with the viewBox box = (x, y, w, h); returns path. `defs` (the
    gradients the parts refer to) go first, in a <defs> block."""
    body = "\n".join(p for p in flatten(parts) if p)
    if defs:
        body = "<defs>\n" + "\n".join(flatten(defs)) + "\n</defs>\n" + body
    active().add("art/pictures/" + path, doc(box, body))
    return path


def written(path):
    """The SVG text of a picture made earlier in this run."""
    return active().text("art/pictures/" + path)


class Folder:
    """Pictures of one folder: `Folder("level1/view3").write("cage.svg", box, parts)` makes
    art/pictures/level1/view3/cage.svg and returns "level1/view3/cage.svg"."""

    def __init__(self, folder):
        self.folder = folder.rstrip("/")

    def write(self, name, box, parts, defs=None):
        return picture(f"{self.folder}/{name}", box, parts, defs)


# ---------------------------------------------------------------- shapes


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
    return f'<polygon points="{pts(points)}" {style(**st)}/>'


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


def translate(parts, dx, dy):
    return group(parts, transform=f"translate({f(dx)},{f(dy)})")


def centred(w, h, cx=0, cy=0):
    """A viewBox of w × h centred on (cx, cy)."""
    return (cx - w / 2, cy - h / 2, w, h)


def shadow(cx, cy, rx, ry, opacity=0.25):
    """The soft shadow under an object: a darker translucent ellipse."""
    return ellipse(cx, cy, rx, ry, fill=INK, opacity=opacity)


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, outer, fill=STUDIO.yellow, stroke=INK, sw=SW, inner=None):
    return poly(star_points(cx, cy, outer, inner or outer * 0.48), fill=fill, stroke=stroke, sw=sw)


def gear_path(cx, cy, r_out, r_in, teeth, hole=0):
    """A gear outline: square-ish teeth between r_in and r_out, optional round hole."""
    out = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((0.0, r_in), (0.18, r_out), (0.5, r_out), (0.68, r_in)):
            t = a + da * step
            out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in out) + " Z"
    if hole:
        d += (f" M{f(cx + hole)},{f(cy)} A{f(hole)},{f(hole)} 0 1,0 {f(cx - hole)},{f(cy)}"
              f" A{f(hole)},{f(hole)} 0 1,0 {f(cx + hole)},{f(cy)} Z")
    return d


def rounded_top(x, y, w, h, r):
    """Path of a rectangle whose top corners are rounded (the light half of a button face)."""
    return (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)} "
            f"L{f(x + w - r)},{f(y)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} L{f(x + w)},{f(y + h)} Z")


# ---------------------------------------------------------------- path data


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def d_poly(points, closed=True):
    """Path data through the points."""
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + (" Z" if closed else "")


def arc(cx, cy, r, a0, a1):
    """Path data of a circle arc from angle a0 to a1 (degrees, clockwise from +x)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large},{sweep} {f(x1)},{f(y1)}"


def circle_d(cx, cy, r):
    return (f"M{f(cx + r)},{f(cy)} A{f(r)},{f(r)} 0 1,0 {f(cx - r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1,0 {f(cx + r)},{f(cy)} Z")


def sampled(cx, cy, rx, ry, n=24, a0=0.0, a1=360.0):
    """Points along an ellipse arc, for shapes that are later bent or projected."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def at(x, y, rot=0, scale=1):
    """A transform: move to (x, y), then turn and scale."""
    t = f"translate({f(x)},{f(y)})"
    if rot:
        t += f" rotate({f(rot)})"
    if scale != 1:
        t += f" scale({f(scale)})"
    return t


def polar(cx, cy, r, deg):
    return cx + r * math.cos(math.radians(deg)), cy + r * math.sin(math.radians(deg))


# ---------------------------------------------------------------- compound shapes


def union(shapes, fill, outline=INK, sw=SW):
    """Shapes given as (kind, args) drawn as one silhouette: all outlines, then all fills, so
    that overlapping parts read as one."""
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
    """A bar along path d (shafts, handles): an outline stroke under the coloured one."""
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


def holed(d, holes, **st):
    """A shape with holes cut through it (even-odd fill)."""
    return f'<path d="{d} {" ".join(holes)}" fill-rule="evenodd" {style(**st)}/>'


def ring(cx, cy, ro, ri, **st):
    return holed(circle_d(cx, cy, ro), [circle_d(cx, cy, ri)], **st)


def scaled(parts, s, x=0, y=0, keep=0.8):
    """Parts drawn at close-up size, shrunk by s about (0, 0) and moved to (x, y), with their
    outlines kept near the one stroke width instead of shrinking with them."""
    text = "\n".join(p for p in flatten(parts) if p)
    text = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{f(float(m.group(1)) * keep / s)}"', text)
    return group([text], transform=f"translate({f(x)},{f(y)}) scale({f(s)})")


# ---------------------------------------------------------------- gradients (walls and floors only)


def _stops(stops):
    return "".join(f'<stop offset="{o}%" stop-color="{c}"' + (f' stop-opacity="{a[0]}"' if a else "") + "/>"
                   for o, c, *a in stops)


def lin_grad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    """A linear gradient for gentle wall and floor shading; stops are (offset %, colour[, opacity])."""
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{_stops(stops)}</linearGradient>'


def rad_grad(gid, stops, cx="50%", cy="50%", r="50%"):
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{_stops(stops)}</radialGradient>'
