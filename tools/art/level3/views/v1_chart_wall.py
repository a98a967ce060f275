"""View 1, the star-chart wall: the great star chart on the dome, a wall shelf with the compass
box (spot 4), the writing desk with the digit-locked box on it (spot 1) and its drawer (spot 2),
the ten-switch panel (spot 5) and a crate on the floor (spot 3)."""
from artkit.svg import picture
from artkit.symbols import clip, pic

from ..room import view_backdrop
from .decor import books, desk, shelf, star_chart

VIEW = 1


def background():
    defs, back = view_backdrop(seed=1, slits=(430,))
    parts = [back, star_chart(300, 130, 62),
             shelf(70, 224, 130), books(150, 224, ("#d1495b", "#e0b44a", "#2fa39a")),
             desk(200, 300, 290, 72)]
    return picture("level3/view1/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False), art.spots(VIEW)])}
