"""View 5, the garden door: the way out in its stone surround in the middle of the glazing, the
arrows box on a wall shelf, the empty planter, the dry lily and the nailed crate."""
from backdrop import ferns_left, ferns_right, floor, glass_wall, skirting
from kit import DEEP, LEAF, WOOD, WOOD_DK, WOOD_LT, inst, pic, poly, rect, symbol, write
from room_conservatory import frond, hanging_basket

import spot23
import spot24
import spot25
import spot26
import spot27

FLOOR = 300
SPOTS = [spot26, spot27, spot24, spot25, spot23]  # back to front


def wall_shelf(x, y, w):
    return [rect(x, y, w, 10, r=2, fill=WOOD_LT, stroke=WOOD_DK),
            [poly([(bx, y + 10), (bx + 12, y + 10), (bx, y + 30)], fill=WOOD, stroke=WOOD_DK, sw=2.5) for bx in (x + 8, x + w - 20)]]


def background():
    parts = [glass_wall(FLOOR, rows=(110, 210)), skirting(FLOOR), floor(FLOOR + 30),
             wall_shelf(126, 235, 124),
             hanging_basket(560, 100),
             poly([(278, 352), (422, 352), (436, 372), (264, 372)], fill="#b0793f", stroke="#6b3f1f"),  # the doormat
             [frond(60, 300, 110 + (i % 2) * 20, a, LEAF if i % 2 else DEEP) for i, a in enumerate((-120, -95, -70, -45))],
             ferns_left(), ferns_right()]
    return write("view5/room.svg", (0, 0, 800, 480), parts)


def symbols():
    background()
    kids = [pic("level1/view5/room.svg")]
    for m in SPOTS:
        k = int(m.__name__[4:])
        kids.append(inst(f"L12Spot{k}", name=f"m{k}", x=m.VIEW_X, y=m.VIEW_Y))
    return {"L12View5": symbol(kids)}
