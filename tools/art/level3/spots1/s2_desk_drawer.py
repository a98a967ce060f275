"""Spot 2: the writing desk's drawer, locked. The brass key (item 9) turns in its keyhole and
the drawer slides out with the star tin (item 7) and the zodiac card (item 8) in it."""
from artkit.svg import circle, line, poly, rect

from ..room import P, closeup_wall, desk_top, keyhole
from ..spotkit import target_spot

SPOT, POS = 2, (345, 333)
VIEW = 1
W, H = 420, 130


def front(x, y, w, h, key=False):
    parts = [rect(x, y, w, h, r=6, fill=P.wood, stroke=P.wood_dk),
             rect(x + 16, y + 14, w - 32, h - 28, r=4, fill=P.wood_lt, stroke=P.wood_dk, sw=2.5),
             line(x + 26, y + 22, x + w * 0.5, y + 22, stroke="#c07b58", sw=3),
             circle(0, y + h / 2, 24, fill=P.gold, stroke=P.gold_dk), keyhole(0, y + h / 2 + 2, 1.3)]
    if key:  # the brass key, turned, stands out of the keyhole: used, not a thing to take
        cy = y + h / 2
        parts += [rect(-5, cy - 6, 10, 12, r=2, fill=P.gold_dk, stroke=P.outline, sw=2),
                  rect(-34, cy - 7, 30, 14, r=3, fill=P.gold, stroke=P.gold_dk, sw=2.5),
                  circle(-38, cy, 13, fill=P.gold, stroke=P.gold_dk, sw=2.5), circle(-38, cy, 5, fill=P.wood_dk)]
    return parts


def drawer(state):
    if state == "before":
        return [rect(-W / 2 - 30, -H / 2 - 20, W + 60, H + 40, fill=P.wood_dk, stroke=P.outline), front(-W / 2, -H / 2, W, H)]
    depth = 90
    return [rect(-W / 2 - 30, -H / 2 - 20, W + 60, H + 40, fill=P.wood_dk, stroke=P.outline),
            poly([(-W / 2, -H / 2), (W / 2, -H / 2), (W / 2 + 20, -H / 2 + depth), (-W / 2 - 20, -H / 2 + depth)],
                 fill="#5a3020", stroke=P.wood_dk),
            poly([(-W / 2 + 14, -H / 2 + 6), (W / 2 - 14, -H / 2 + 6), (W / 2 + 4, -H / 2 + depth - 6), (-W / 2 - 4, -H / 2 + depth - 6)],
                 fill="#2e1710"),
            front(-W / 2 - 20, -H / 2 + depth, W + 40, H, key=True)]


def build(art):
    defs, wall = closeup_wall(seed=22, floor_y=420)
    return target_spot(art, SPOT, VIEW, 9, drawer, (W + 60, H + 130), 0.26, (defs, [wall, desk_top(96, P.wood)]),
                       hit=(-60, -50, 120, 110), used=(26, -2, 1.6, 90),
                       gives=[("obj7_0", -80, -12, 1.6), ("obj8_0", 90, -14, 1.6)], oy=220, thumb_extra=(0, 10))
