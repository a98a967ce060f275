"""View 5, the garden door: the way out in its stone surround in the middle of the glazing, the
arrows box on a wall shelf, the empty planter, the dry lily and the nailed crate."""
from art.shell.room_conservatory import frond, hanging_basket
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import poly, rect
from artkit.symbols import clip, pic

from . import write
from .backdrop import ferns_left, ferns_right, floor, glass_wall, skirting


FLOOR = 300
VIEW = 5
BACK_TO_FRONT = [26, 27, 24, 25, 23]  # the spots that stand behind the others


def wall_shelf(x, y, w):
    return [rect(x, y, w, 10, r=2, fill=P.wood_lt, stroke=P.wood_dk),
            [poly([(bx, y + 10), (bx + 12, y + 10), (bx, y + 30)], fill=P.wood, stroke=P.wood_dk, sw=2.5) for bx in (x + 8, x + w - 20)]]


def background():
    parts = [glass_wall(FLOOR, rows=(110, 210)), skirting(FLOOR), floor(FLOOR + 30),
             wall_shelf(126, 235, 124),
             hanging_basket(560, 100),
             poly([(278, 352), (422, 352), (436, 372), (264, 372)], fill="#b0793f", stroke="#6b3f1f"),  # the doormat
             [frond(60, 300, 110 + (i % 2) * 20, a, P.leaf if i % 2 else P.deep) for i, a in enumerate((-120, -95, -70, -45))],
             ferns_left(), ferns_right()]
    return write("view5/room.svg", (0, 0, 800, 480), parts)


def build(art):
    background()
    return {"L12View5": clip([pic("level1/view5/room.svg"), art.spots(VIEW, first=BACK_TO_FRONT)])}
