"""Spot 27: a painted box on the wall shelf with a three-wheel arrows lock (its clue is in the
fountain basin's mosaic, so a wind rose over a wave is engraved on the plate). Solved, its lid
opens on the drawer key."""
import math

from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, line, path, poly, rect, scaled
from artkit.symbols import clip, inst, pic

from . import write
from .backdrop import glass_wall, leafy_corner, vignette
from ..items.locks import started, wheel_faces
from .lidbox import LidBox, cushion
from .lockplate import lock_closeup, plate


COLOURS = {"wood": "#2a8a7e", "wood_lt": "#3fa89a", "wood_dk": "#16504a", "band": P.brass, "band_dk": P.brass_dk}
BOX = LidBox(190, 250, 320, 130, 130, 46, (350, -160, 900), COLOURS, bands=(0.1, 0.9), lining="#efe6d2")
ANGLES = [0, 14, 34, 58, 82, 100, 108]
VIEW_X, VIEW_Y, VIEW_S = 140, 196, 0.3
SPOT, POS = 27, (VIEW_X, VIEW_Y)


def wind_rose(cx, cy, s=1.0):
    pts = []
    for i in range(16):
        r = (18 if i % 4 == 0 else 10 if i % 2 == 0 else 5) * s
        a = math.radians(i * 22.5 - 90)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [poly(pts, fill=P.brass_lt, stroke=P.brass_dk, sw=2), circle(cx, cy, 3 * s, fill=P.brass_dk),
            path(f"M{cx - 20 * s},{cy + 24 * s} q5,-5 10,0 q5,5 10,0 q5,-5 10,0 q5,5 10,0", stroke=P.teal, sw=2.5)]


def front_plate(lock, open_=False):
    """The lock plate on the box's front: a little window per arrow wheel, showing the arrow it
    stands on (the first as the close-up starts them, the code once opened), and the wind rose."""
    cx, y = 350, BOX.y + 14
    parts = [rect(cx - 48, y, 96, 62, r=10, fill=P.brass, stroke=P.brass_dk)]
    parts += wheel_faces(lock.id, lock.answer if open_ else started(lock),
                         [(cx - 26 + i * 26, y + 41) for i in range(lock.wheels)], 20, 22)
    return parts


def shelf_board():
    return [rect(60, 380, 580, 22, r=4, fill=P.wood_lt, stroke=P.wood_dk),
            [poly([(x, 402), (x + 30, 402), (x, 450)], fill=P.wood, stroke=P.wood_dk) for x in (90, 580)]]


def pictures(lock):
    write("view5/in27_bg.svg", (0, 0, 800, 480), [glass_wall(480, rows=(150, 330)), shelf_board(), vignette(),
                                                  leafy_corner(-10, 470, 1, 1.1), leafy_corner(810, 470, -1, 1.1),
                                                  BOX.shadow(0.3)])
    for n, a in enumerate(ANGLES):
        inside = cushion(BOX, colour="#efe6d2", hi="#d8cbb0", depth=16) if a > 0 else None
        write(f"view5/in27_box{n}.svg", (0, 0, 800, 480), BOX.picture(a, contents=inside, plate=front_plate(lock, open_=n > 0)))
    board = [rect(0, 0, 800, 480, fill=COLOURS["wood"]), [line(0, y, 800, y, stroke=COLOURS["wood_dk"], sw=3) for y in (110, 380)],
             rect(0, 0, 800, 34, fill=P.brass), rect(0, 34, 800, 5, fill=P.brass_dk), vignette()]
    face, _ = plate(lock.wheels, 350, 250, "#c9a24a", P.brass_dk, P.brass_lt)
    write("view5/in27_lock.svg", (0, 0, 800, 480), [board, face])
    s = VIEW_S
    for name, a, vb in (("shut", 0, (-8, -22, 114, 72)), ("open", ANGLES[-1], (-8, -64, 114, 114))):
        inside = cushion(BOX, colour="#efe6d2", hi="#d8cbb0", depth=16) if a else None
        write(f"view5/box_{name}.svg", vb,
              scaled([BOX.shadow(0.3), BOX.picture(a, contents=inside, plate=front_plate(lock, open_=a > 0))], s, -BOX.x * s, -BOX.y * s))


def build(art):
    lock = art.lock(SPOT)
    pictures(lock)
    kx, ky = BOX.top_of_opening(0.5, 0.45, lift=16)
    inner = lock_closeup(lock, "view5", 27, "box", (285, BOX.y - 6, 130, 96),
                         inst("Item12_25", name="obj25_0", x=kx, y=ky - 6, scale=1.1, frames=[16, 16]))
    thumb = clip([pic("level1/view5/box_shut.svg", frames=[1, 1]), pic("level1/view5/box_open.svg", frames=[2, 2]),
                    inst("Item12_25", name="obj25_0", x=(kx - BOX.x) * VIEW_S, y=(ky - 6 - BOX.y) * VIEW_S, scale=0.36,
                         frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb27": thumb, "L12Inner27": inner}
