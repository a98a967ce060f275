"""The sunny garden behind the conservatory's door: what the escape opens on."""
import math

from art.shell.room_conservatory import frond
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, ellipse, f, group, line, path, poly, rect


SKY_TOP, SKY_LOW = "#7cc6ee", "#d8f1fb"


def sky_gradient(gid, y0, y1):
    return (f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{f(y0)}" x2="0" y2="{f(y1)}">'
            f'<stop offset="0%" stop-color="{SKY_TOP}"/><stop offset="100%" stop-color="{SKY_LOW}"/>'
            f'</linearGradient></defs>')


def sun(cx, cy, r):
    rays = [poly([(cx + (r + 8) * math.cos(a - 0.12), cy + (r + 8) * math.sin(a - 0.12)),
                  (cx + (r + 30) * math.cos(a), cy + (r + 30) * math.sin(a)),
                  (cx + (r + 8) * math.cos(a + 0.12), cy + (r + 8) * math.sin(a + 0.12))], fill=P.sun)
            for a in [i * math.pi / 6 for i in range(12)]]
    return [circle(cx, cy, r + 46, fill="#ffffff", opacity=0.25), circle(cx, cy, r + 22, fill="#fff3c4", opacity=0.5),
            rays, circle(cx, cy, r, fill=P.sun, stroke="#e0a83a", sw=3)]


def cloud(cx, cy, s):
    return group([ellipse(0, 0, 30, 14, fill="#ffffff"), ellipse(-20, 4, 20, 10, fill="#ffffff"),
                  ellipse(22, 4, 22, 11, fill="#ffffff"), ellipse(4, -8, 18, 12, fill="#ffffff")],
                 transform=f"translate({f(cx)},{f(cy)}) scale({f(s)})", opacity=0.95)


def tree(x, base, h):
    return [rect(x - 6, base - h * 0.45, 12, h * 0.45, r=3, fill="#8a5a34", stroke="#4e2f18"),
            circle(x, base - h * 0.62, h * 0.3, fill=P.leaf, stroke=P.outline),
            circle(x - h * 0.18, base - h * 0.5, h * 0.2, fill=P.leaf, stroke=P.outline),
            circle(x + h * 0.2, base - h * 0.52, h * 0.21, fill=P.fresh, stroke=P.outline),
            circle(x - h * 0.06, base - h * 0.66, h * 0.16, fill=P.fresh),
            [circle(x + dx, base - h * dy, 4, fill=P.rose) for dx, dy in ((-14, 0.6), (10, 0.72), (18, 0.5))]]


def flower(x, y, c, s=1.0):
    return [line(x, y, x, y + 14 * s, stroke=P.deep, sw=2.5),
            [circle(x + 5 * s * math.cos(a), y + 5 * s * math.sin(a), 4.5 * s, fill=c) for a in
             [i * math.pi * 2 / 5 for i in range(5)]],
            circle(x, y, 3 * s, fill=P.sun)]


def garden(x0, y0, x1, y1, horizon):
    """The garden filling the box (x0, y0)..(x1, y1), its lawn starting at `horizon`."""
    cx = (x0 + x1) / 2
    parts = [sky_gradient("gsky", y0, horizon), rect(x0, y0, x1 - x0, horizon - y0 + 2, fill="url(#gsky)"),
             sun(cx + 70, y0 + 70, 30), cloud(cx - 80, y0 + 60, 1.0), cloud(cx + 130, y0 + 130, 0.7),
             path(f"M{x0},{horizon} Q{cx - 120},{horizon - 60} {cx},{horizon - 20} Q{cx + 120},{horizon - 66} {x1},{horizon - 10} "
                  f"L{x1},{y1} L{x0},{y1} Z", fill="#a8d88a"),
             tree(cx - 110, horizon - 12, 120), tree(cx + 120, horizon - 24, 90),
             # the hedge and the arch of roses at the garden's end
             rect(x0, horizon - 8, x1 - x0, 30, fill=P.deep),
             [circle(x, horizon - 8, 16, fill=P.deep) for x in range(int(x0), int(x1) + 1, 26)],
             path(f"M{cx - 34},{horizon + 22} L{cx - 34},{horizon - 40} Q{cx},{horizon - 80} {cx + 34},{horizon - 40} "
                  f"L{cx + 34},{horizon + 22}", stroke="#f4ead5", sw=6),
             [circle(cx + 34 * math.cos(a), horizon - 40 - 34 * math.sin(a) * 1.1, 6, fill=P.rose, stroke="#8e2a38", sw=2)
              for a in [i * math.pi / 6 for i in range(7)]],
             rect(x0, horizon + 22, x1 - x0, y1 - horizon, fill="#8cc47a"),
             # the path, winding up to the arch
             path(f"M{cx - 120},{y1} Q{cx - 40},{horizon + 100} {cx - 14},{horizon + 22} L{cx + 14},{horizon + 22} "
                  f"Q{cx + 10},{horizon + 100} {cx + 150},{y1} Z", fill="#e8d7b0", stroke="#c4ab7a")]
    for i, (fx, fy) in enumerate(((cx - 120, horizon + 60), (cx - 90, horizon + 90), (cx + 80, horizon + 50),
                                   (cx + 110, horizon + 84), (cx - 140, horizon + 120), (cx + 130, horizon + 130),
                                   (cx - 60, horizon + 44), (cx + 60, horizon + 40))):
        parts += flower(fx, fy, [P.rose, P.sun, "#f08a3c", "#c77dff"][i % 4], 1.2 if fy > horizon + 80 else 0.9)
    parts += [frond(x0 - 10, y1, 90, -60, P.leaf, 0.35), frond(x1 + 10, y1, 90, -120, P.leaf, 0.35)]
    return parts


def butterfly():
    """A little butterfly, about its centre, for the open door."""
    return [ellipse(-7, -4, 8, 6, fill="#f08a3c", stroke=P.ink, sw=2), ellipse(7, -4, 8, 6, fill="#f08a3c", stroke=P.ink, sw=2),
            ellipse(-5, 5, 5, 4, fill=P.sun, stroke=P.ink, sw=2), ellipse(5, 5, 5, 4, fill=P.sun, stroke=P.ink, sw=2),
            line(0, -6, 0, 8, stroke=P.ink, sw=2.5)]
