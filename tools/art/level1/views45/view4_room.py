"""View 4, the seed wall: a board wall between the glazing with the seed cabinet and the sun
plaque on it, the green locker, the chest, the rose bush and the big pot on the tiles."""
from art.shell.room_conservatory import frond, hanging_basket
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, line, poly, rect
from artkit.symbols import clip, pic

from . import write
from .backdrop import ferns_left, floor, glass_wall, plank_wall, skirting


FLOOR = 300
VIEW = 4
BACK_TO_FRONT = [20]  # the spots that stand behind the others


def shelf(x, y, w):
    parts = [rect(x, y, w, 12, r=2, fill=P.wood_lt, stroke=P.wood_dk),
             [poly([(bx, y + 12), (bx + 14, y + 12), (bx, y + 34)], fill=P.wood, stroke=P.wood_dk, sw=2.5) for bx in (x + 10, x + w - 24)]]
    for i, px in enumerate(range(int(x) + 116, int(x + w) - 10, 30)):
        h = 20 + (i % 2) * 6
        parts += [poly([(px - 11, y - h), (px + 11, y - h), (px + 8, y), (px - 8, y)], fill=P.terra, stroke=P.terra_dk, sw=2.5),
                  rect(px - 13, y - h - 5, 26, 7, r=2, fill="#d97a4f", stroke=P.terra_dk, sw=2.5)]
        if i % 2 == 0:
            parts += [frond(px, y - h - 2, 22, a, P.leaf if k % 2 else P.deep, 0.45) for k, a in enumerate((-130, -90, -50))]
    return parts


def seed_packets(x, y):
    """Seed packets pinned on the boards: a hint of what the wall is for."""
    parts = []
    for i, (dx, dy, c) in enumerate(((0, 0, P.rose), (34, 8, P.sun), (68, -2, P.teal))):
        px, py = x + dx, y + dy
        parts += [rect(px, py, 28, 38, r=2, fill=P.cream, stroke=P.wood_dk, sw=2.5),
                  rect(px + 4, py + 4, 20, 18, fill=c),
                  circle(px + 14, py + 13, 5, fill="#ffffff", opacity=0.7),
                  circle(px + 14, py - 1, 2.5, fill=P.iron)]
    return parts


def herbs(x, y):
    return [line(x, y, x, y + 18, stroke=P.wood_dk, sw=2),
            [frond(x, y + 16, 34, a, c, 0.35) for a, c in ((70, "#9aa86a"), (95, "#7f8f55"), (115, "#9aa86a"))],
            rect(x - 6, y + 14, 12, 6, r=2, fill=P.rose)]


def background():
    parts = [glass_wall(FLOOR, rows=(110, 210)),
             plank_wall(190, 40, 570, FLOOR),
             shelf(200, 120, 160), seed_packets(208, 66), herbs(392, 44), herbs(545, 60), herbs(527, 64),
             skirting(FLOOR), floor(FLOOR + 30),
             hanging_basket(660, 110),
             # a tall palm in the corner behind the bush
             [frond(650, 300, 150 + (i % 2) * 30, a, P.leaf if i % 2 else P.deep) for i, a in
              enumerate((-150, -120, -95, -70, -45))],
             ferns_left(), [frond(810, 480, 140, -125, P.deep, 0.3)]]
    return write("view4/room.svg", (0, 0, 800, 480), parts)


def build(art):
    background()
    return {"L12View4": clip([pic("level1/view4/room.svg"), art.spots(VIEW, first=BACK_TO_FRONT)])}
