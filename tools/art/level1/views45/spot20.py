"""Spot 20: a green iron garden locker with a four-digit lock (its code is chalked on the slate
of spot 11, so a little slate is stamped on the lock). Solved, the door swings open toward the
player on shelves of pots and the oil can."""
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, ellipse, line, path, poly, rect, scaled, shadow
from artkit.contract import tap_areas
from artkit.symbols import clip, inst, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, plank_wall, skirting, vignette
from .hinged import Leaf, draw_on, quad
from .lockplate import lock_closeup, plate
from ..items.glyphs import glyph
from ..items.locks import DRUM, started
from .solid import rect_pts, stand_on

GREEN, GREEN_LT, GREEN_DK, GREEN_IN = "#3f8a5c", "#5aa874", "#1f4d2c", "#2f6b46"
X0, Y0, W, H = 240, 64, 230, 336  # the locker's body in the close-up
DOOR = Leaf(X0 + W - 10, Y0 + 12, W - 20, H - 40, 12, (350, 230, 900), hinge_left=False)
# the thumbnail's door, from farther off so that it stays clear of the cabinet beside it
THUMB_DOOR = Leaf(X0 + W - 10, Y0 + 12, W - 20, H - 40, 12, (350, 230, 2400), hinge_left=False)
ANGLES = [0, -18, -40, -62, -84, -104, -118]
VIEW_X, VIEW_Y, VIEW_S = 128, 232, 0.48  # clear of the Left arrow
SPOT, POS = 20, (VIEW_X, VIEW_Y)
LOCK = (0.3, 0.46)  # where the lock sits on the door (unit square; the hinge is at s = 1)


def slate_icon(cx, cy, s=1.0):
    return [rect(cx - 14 * s, cy - 10 * s, 28 * s, 20 * s, r=2, fill="#33413d", stroke="#8a6446", sw=2.5),
            path(f"M{cx - 8 * s},{cy + 3 * s} q3,-8 6,0 q3,-8 6,0", stroke=P.cream, sw=2)]


def door_front(symbols):
    """The door's front, its lock's windows showing these symbols."""
    return lambda face, eye: door_face(face, eye, symbols)


def door_face(face, eye, symbols):
    parts = [quad(face, eye, fill=GREEN, stroke=GREEN_DK)]
    parts += draw_on(face, eye, [(rect_pts(0.1, 0.06, 0.9, 0.94), {"stroke": GREEN_DK, "sw": 2.5})])
    for k in range(5):  # the vents
        t = 0.12 + k * 0.045
        parts += draw_on(face, eye, [(rect_pts(0.24, t, 0.76, t + 0.022), {"fill": GREEN_DK})])
    parts += draw_on(face, eye, [(rect_pts(0.36, 0.78, 0.64, 0.84), {"fill": P.cream, "stroke": GREEN_DK, "sw": 2})])
    ls, lt = LOCK
    parts += draw_on(face, eye, [(rect_pts(ls - 0.17, lt - 0.05, ls + 0.12, lt + 0.05), {"fill": "#2f3338", "stroke": P.ink, "sw": 2.5})])
    for i, sym in enumerate(symbols):
        s = ls - 0.13 + i * 0.063
        parts += draw_on(face, eye, [(rect_pts(s, lt - 0.025, s + 0.045, lt + 0.025), {"fill": DRUM})])
        parts.append(stand_on(face, eye, s + 0.0225, lt, 0.04 * face_width(face), glyph(20, sym)))
    parts += draw_on(face, eye, [(rect_pts(ls - 0.06, lt + 0.08, ls + 0.02, lt + 0.2), {"fill": "#9aa0a6", "stroke": P.ink, "sw": 2.5})])
    for t in (0.1, 0.9):  # hinges
        parts += draw_on(face, eye, [(rect_pts(0.96, t - 0.04, 1.02, t + 0.04), {"fill": GREEN_DK})])
    return parts


def face_width(face):
    return sum(c * c for c in face.u) ** 0.5


def door_back(face, eye):
    parts = [quad(face, eye, fill=GREEN_IN, stroke=GREEN_DK)]
    parts += draw_on(face, eye, [(rect_pts(0.12, 0.08, 0.88, 0.92), {"stroke": GREEN_DK, "sw": 2.5})])
    return parts


def body(open_):
    parts = [shadow(X0 + W / 2, Y0 + H + 4, W * 0.62, 12),
             rect(X0, Y0, W, H - 20, r=6, fill=GREEN_DK, stroke=P.ink),
             rect(X0 - 6, Y0 - 8, W + 12, 18, r=4, fill=GREEN_LT, stroke=GREEN_DK),
             [rect(X0 + dx, Y0 + H - 24, 18, 26, r=3, fill=GREEN_DK, stroke=P.ink) for dx in (10, W - 28)]]
    if open_:
        ix, iy, iw, ih = DOOR.hx - DOOR.w, DOOR.top, DOOR.w, DOOR.h
        parts += [rect(ix, iy, iw, ih, fill="#23382c"),
                  rect(ix + 8, iy + 8, iw - 16, 30, fill="#1b2b22")]
        for sy in (iy + ih * 0.36, iy + ih * 0.7):
            parts += [rect(ix + 4, sy, iw - 8, 10, fill="#8a6446", stroke=P.ink, sw=2.5)]
        # empty pots on the shelves: once the oil can is taken nothing in here looks like a find
        for px in (ix + 40, ix + 80):
            parts += [poly([(px - 14, iy + ih * 0.36 - 26), (px + 14, iy + ih * 0.36 - 26), (px + 10, iy + ih * 0.36),
                            (px - 10, iy + ih * 0.36)], fill=P.terra, stroke=P.terra_dk, sw=2.5)]
    return parts


def lock_spot():
    fs = DOOR.faces(0)
    return DOOR.eye(fs["front"].at(*LOCK))


def pictures(lock):
    room = [glass_wall(300, rows=(110, 220)), plank_wall(90, 10, 610, 300), skirting(300), floor(330)]
    write("view4/in20_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1)])
    edge = {"edge_fill": GREEN_LT, "edge_stroke": GREEN_DK}
    for n, a in enumerate(ANGLES):
        symbols = started(lock) if a == 0 else lock.answer  # the door swings open on the code
        write(f"view4/in20_locker{n}.svg", (0, 0, 800, 480), [body(a != 0), DOOR.draw(a, door_front(symbols), door_back, **edge)])
    board = [rect(0, 0, 800, 480, fill=GREEN), [line(0, y, 800, y, stroke=GREEN_DK, sw=3) for y in (70, 76, 410, 416)],
             [circle(x, y, 6, fill=GREEN_LT, stroke=GREEN_DK, sw=2) for x in range(40, 800, 80) for y in (40, 440)],
             vignette()]
    face, _ = plate(lock.wheels, 350, 250, "#2f3338", P.ink, "#5b5f66")
    write("view4/in20_lock.svg", (0, 0, 800, 480), [board, face])
    for name, a, vb in (("shut", 0, (-62, -92, 128, 184)), ("open", -100, (-62, -92, 150, 184))):
        write(f"view4/locker_{name}.svg", vb,
              scaled([body(a != 0), THUMB_DOOR.draw(a, door_front(started(lock) if a == 0 else lock.answer), door_back, **edge)],
                     VIEW_S, -350 * VIEW_S, -232 * VIEW_S))


def build(art):
    lock = art.lock(SPOT)
    pictures(lock)
    lx, ly = lock_spot()
    can_x, can_y = DOOR.hx - DOOR.w + 64, DOOR.top + DOOR.h * 0.7 - 30
    inner = lock_closeup(lock, "view4", 20, "locker", (lx - 60, ly - 50, 110, 100),
                         inst("Item12_18", name="obj18_0", x=can_x, y=can_y, scale=1.0, frames=[16, 16]))
    # the locker stands close to the Left arrow: its taps are the locker's, less the arrow's box
    thumb = clip([pic("level1/view4/locker_shut.svg", frames=[1, 1], mouse=False),
                  pic("level1/view4/locker_open.svg", frames=[2, 2], mouse=False),
                  tap_areas((POS[0] - 62, POS[1] - 92, 128, 184), POS, frames=[1, 1]),
                  tap_areas((POS[0] - 62, POS[1] - 92, 150, 184), POS, frames=[2, 2]),
                    inst("Item12_18", name="obj18_0", x=(can_x - 350) * VIEW_S, y=(can_y - 232) * VIEW_S, scale=0.45,
                         frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb20": thumb, "L12Inner20": inner}
