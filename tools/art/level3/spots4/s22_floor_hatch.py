"""Spot 22: an iron hatch in the floor, its hinges rusted fast. The oil can (item 28) frees
them, the hatch lifts and in the hole lies the crank handle (item 20)."""
from artkit.svg import circle, ellipse, line, poly, rect

from ..room import P, closeup_wall
from ..spotkit import target_spot

SPOT, POS = 22, (500, 395)
VIEW = 4
W, H = 380, 180
RUST = "#a4502a"


def hatch(state):
    x, y = -W / 2, -H / 2
    parts = [poly([(x - 30, y + H + 20), (x + W + 30, y + H + 20), (x + W + 10, y - 10), (x - 10, y - 10)], fill="#2a1f4a",
                  stroke=P.outline)]
    if state == "before":
        parts += [poly([(x, y + H), (x + W, y + H), (x + W - 20, y), (x + 20, y)], fill=P.iron, stroke=P.iron_dk),
                  [line(x + 30 + i * 40, y + 10, x + 20 + i * 42, y + H - 10, stroke=P.iron_dk, sw=3) for i in range(9)],
                  [rect(hx, y - 6, 36, 22, r=4, fill=RUST, stroke="#5e2a12", sw=2) for hx in (x + 50, x + W - 86)],
                  circle(0, y + H - 30, 14, stroke=P.iron_lt, sw=6)]
    else:
        parts += [poly([(x + 20, y), (x + W - 20, y), (x + W, y + H), (x, y + H)], fill="#0b0a1c", stroke=P.outline),
                  poly([(x + 20, y), (x + W - 20, y), (x + W - 40, y - 150), (x + 40, y - 150)], fill=P.iron, stroke=P.iron_dk),
                  [line(x + 50 + i * 36, y - 140, x + 40 + i * 38, y - 6, stroke=P.iron_dk, sw=3) for i in range(9)]]
    return parts


def build(art):
    defs, wall = closeup_wall(seed=221, floor_y=140)
    return target_spot(art, SPOT, VIEW, 28, hatch, (W + 60, H + 200), 0.2, (defs, wall), hit=(-W / 2, -H / 2 - 40, W / 2, 110),
                       used=(-W / 2 + 90, -H / 2 - 34, 1.6, -10), gives=[("obj20_0", 0, 20, 1.8)], oy=280, thumb_extra=(0, 0))
