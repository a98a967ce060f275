"""Shared pieces of the four room pictures (800 × 480, everything that matters inside
0..700 × 56..436) and their carousel thumbnails."""
import re

from artkit.svg import f, group, poly, written

from . import write


def floor_tiles(top, vp_x, vp_y, rows, colours, step=100, stroke=None, sw=2):
    """Perspective tiles from y = top to the bottom edge, converging on (vp_x, vp_y)."""
    parts = []
    xs = list(range(-800, 1700, step))

    def at(xb, y):
        return vp_x + (xb - vp_x) * (y - vp_y) / (480 - vp_y)

    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        for c in range(len(xs) - 1):
            q = [(at(xs[c], y0), y0), (at(xs[c + 1], y0), y0), (at(xs[c + 1], y1), y1), (at(xs[c], y1), y1)]
            if max(p[0] for p in q) < 0 or min(p[0] for p in q) > 800:
                continue
            st = {"stroke": stroke, "sw": sw} if stroke else {}
            parts.append(poly(q, fill=colours[(r + c) % len(colours)], **st))
    return parts


def room(name, parts):
    write(f"room_{name}.svg", (0, 0, 800, 480), parts)


def thumbnail(name, w=268):
    """The room picture cropped to its play area (0..700 × 40..460) at card size."""
    src = written(f"shell/room_{name}.svg")
    body = re.sub(r"^.*?<svg[^>]*>\n?", "", src, flags=re.S).rsplit("</svg>", 1)[0]
    s = w / 700
    h = 420 * s
    write(f"room_{name}_thumb.svg", (0, 0, w, h),
          group([body], transform=f"scale({f(s)}) translate(0,-40)"))
