"""Spot 19: an iron-bound chest with a four-wheel numerals lock (its clue is inside the pocket
watch, so a watch is engraved on the plate). Solved, the lid swings up on the golden key."""
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, line, rect, scaled
from artkit.symbols import clip, inst, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, plank_wall, skirting, vignette
from ..items.locks import started, wheel_faces
from .lidbox import LidBox, cushion
from .lockplate import lock_closeup, plate

COLOURS = {"wood": "#8a5a34", "wood_lt": "#a8703f", "wood_dk": "#4e2f18", "band": "#5b5f66", "band_dk": "#2f3338"}
CHEST = LidBox(155, 268, 390, 150, 150, 60, (350, -220, 900), COLOURS)
VIEW_X, VIEW_Y, VIEW_S = 372, 335, 0.4
SPOT, POS = 19, (VIEW_X, VIEW_Y)
ANGLES = [0, 12, 30, 54, 76, 90, 96]  # the lid's swing, frame by frame pairs


def watch(cx, cy, s=1.0):
    """The pocket watch engraved on the plate: where the code is kept."""
    return [circle(cx, cy, 16 * s, fill=P.brass_lt, stroke=P.brass_dk, sw=2.5), circle(cx, cy - 20 * s, 4 * s, stroke=P.brass_dk, sw=2.5),
            line(cx, cy, cx, cy - 9 * s, stroke=P.brass_dk, sw=2.5), line(cx, cy, cx + 7 * s, cy + 3 * s, stroke=P.brass_dk, sw=2.5)]


def front_plate(lock, open_=False):
    """The lock plate on the chest's front: a little window per numeral wheel, showing the numeral
    it stands on (the first as the close-up starts them, the code once opened), and the watch."""
    cx, y = 350, CHEST.y + 12
    parts = [rect(cx - 52, y, 104, 66, r=8, fill=P.brass, stroke=P.brass_dk),
             rect(cx - 44, y + 8, 88, 50, r=5, stroke=P.brass_dk, sw=2)]
    parts += wheel_faces(lock.id, lock.answer if open_ else started(lock),
                         [(cx - 33 + i * 22, y + 37) for i in range(lock.wheels)], 18, 22)
    if open_:
        parts.append(circle(cx + 40, y + 14, 4, fill="#8cc47a", stroke=P.brass_dk, sw=2))
    return parts


def key_spot():
    return CHEST.top_of_opening(0.5, 0.45, lift=18)


def pictures(lock):
    room = [glass_wall(300, rows=(110, 220)), plank_wall(60, 10, 640, 300), skirting(300), floor(330)]
    write("view4/in19_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1), CHEST.shadow()])
    for n, a in enumerate(ANGLES):
        inside = cushion(CHEST) if a > 0 else None
        write(f"view4/in19_chest{n}.svg", (0, 0, 800, 480),
              CHEST.picture(a, contents=inside, plate=front_plate(lock, open_=n > 0)))
    # the nested stage: the lock plate close up on the chest's front boards
    boards = [rect(0, 0, 800, 480, fill=COLOURS["wood"]),
              [line(0, y, 800, y, stroke=COLOURS["wood_dk"], sw=3) for y in (96, 200, 304, 408)],
              rect(0, 0, 800, 40, fill=COLOURS["band"]), rect(0, 40, 800, 6, fill=COLOURS["band_dk"]),
              vignette()]
    face, box = plate(lock.wheels, 350, 250, P.brass, P.brass_dk, P.brass_lt)
    write("view4/in19_lock.svg", (0, 0, 800, 480), [boards, face])
    # the thumbnail: the chest shut, and open with the key
    for name, a, vb in (("shut", 0, (-2, -30, 162, 100)), ("open", ANGLES[-1], (-2, -74, 162, 144))):
        inside = cushion(CHEST) if a else None
        body = [CHEST.shadow(), CHEST.picture(a, contents=inside, plate=front_plate(lock, open_=a > 0))]
        write(f"view4/chest_{name}.svg", vb, scaled(body, VIEW_S, -CHEST.x * VIEW_S, -CHEST.y * VIEW_S))


def build(art):
    lock = art.lock(SPOT)
    pictures(lock)
    kx, ky = key_spot()
    inner = lock_closeup(lock, "view4", 19, "chest", (285, CHEST.y - 10, 130, 100),
                         inst("Item12_17", name="obj17_0", x=kx, y=ky - 8, scale=1.1, frames=[16, 16]))
    tkx, tky = (kx - CHEST.x) * VIEW_S, (ky - 8 - CHEST.y) * VIEW_S
    thumb = clip([pic("level1/view4/chest_shut.svg", frames=[1, 1]), pic("level1/view4/chest_open.svg", frames=[2, 2]),
                    inst("Item12_17", name="obj17_0", x=tkx, y=tky, scale=0.42, frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb19": thumb, "L12Inner19": inner}
