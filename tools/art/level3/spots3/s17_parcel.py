"""Spot 17: a parcel on the shelf, bound with tape. The scissors (item 13) cut it open: a battery
(item 15) lies in the straw."""
from artkit.svg import line, path, poly, rect

from ..room import P, closeup_wall, desk_top, shadow
from ..spotkit import target_spot

SPOT, POS = 17, (150, 180)
VIEW = 3
W, H = 260, 170
CARD, CARD_LT, CARD_DK = "#c99a5b", "#e0b77e", "#7d5a2c"
TAPE = "#e8dcae"


def parcel(state):
    x, y = -W / 2, -H / 2
    parts = [shadow(0, H / 2 + 6, W * 0.56, 10, 0.3), rect(x, y + 30, W, H - 30, r=4, fill=CARD, stroke=CARD_DK)]
    if state == "before":
        parts += [poly([(x, y + 30), (x + W, y + 30), (x + W - 20, y), (x + 20, y)], fill=CARD_LT, stroke=CARD_DK),
                  rect(-18, y, 36, H, fill=TAPE, stroke="#b9a56a", sw=2),
                  rect(x, y + 70, W, 26, fill=TAPE, stroke="#b9a56a", sw=2)]
    else:
        parts += [poly([(x, y + 30), (x - 50, y - 10), (x - 30, y - 30), (x + 20, y + 10)], fill=CARD_LT, stroke=CARD_DK),
                  poly([(x + W, y + 30), (x + W + 50, y - 10), (x + W + 30, y - 30), (x + W - 20, y + 10)], fill=CARD_LT,
                       stroke=CARD_DK),
                  poly([(x + 6, y + 30), (x + W - 6, y + 30), (x + W - 26, y + 8), (x + 26, y + 8)], fill="#3a2410"),
                  [path(f"M{x + 20 + i * 24},{y + 30} q8,-18 16,-2", stroke="#e7c46a", sw=4) for i in range(10)],
                  rect(-18, y + 30, 36, H - 30, fill=TAPE, stroke="#b9a56a", sw=2)]
    return parts


def build(art):
    defs, wall = closeup_wall(seed=171)
    return target_spot(art, SPOT, VIEW, 13, parcel, (W, H), 0.2, (defs, [wall, desk_top(340, P.wood_lt)]),
                       hit=(-60, -H / 2 - 10, 120, H + 10), used=(40, -10, 1.6, -40),
                       gives=[("obj15_0", 0, -H / 2 + 18, 1.5)], oy=258, thumb_extra=(60, 40), thumb_gives=False)
