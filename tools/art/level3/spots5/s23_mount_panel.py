"""Spot 23: an iron panel on the lift's machine housing, held by four screws. The screwdriver
(item 1) takes them out; behind the panel sits a crystal planet (item 4, piece 4)."""
from artkit.svg import circle, poly, rect

from ..room import P, closeup_wall, screw
from ..spotkit import target_spot

SPOT, POS = 23, (590, 336)
VIEW = 5
W, H = 300, 220


def panel(state):
    x, y = -W / 2, -H / 2
    parts = [rect(x - 30, y - 30, W + 60, H + 60, r=10, fill=P.iron_dk, stroke=P.outline)]
    if state == "before":
        parts += [rect(x, y, W, H, r=8, fill=P.iron, stroke=P.iron_dk),
                  rect(x + 20, y + 20, W - 40, H - 40, r=6, stroke=P.iron_lt, sw=2),
                  [screw(sx, sy, 10, fill=P.iron_lt) for sx in (x + 24, x + W - 24) for sy in (y + 24, y + H - 24)]]
    else:
        parts += [rect(x, y, W, H, r=8, fill="#120f26", stroke=P.iron_dk),
                  [circle(sx, sy, 6, fill="#2a2540") for sx in (x + 24, x + W - 24) for sy in (y + 24, y + H - 24)],
                  poly([(x + W - 40, y + H + 26), (x + W + 60, y + H + 10), (x + W + 70, y + H - 40), (x + W - 20, y + H - 10)],
                       fill=P.iron, stroke=P.iron_dk)]
    return parts


def build(art):
    defs, wall = closeup_wall(seed=231)
    return target_spot(art, SPOT, VIEW, 1, panel, (W + 140, H + 80), 0.22, (defs, wall), hit=(-W / 2 - 20, -H / 2 - 20, W + 40, H + 40),
                       used=(W / 2 - 24, -H / 2 + 24, 1.6, -45), gives=[("obj4_4", 0, 10, 2.0)], oy=240, thumb_extra=(0, 0))
