"""Spot 13's close-up: the front of the birdcage with its padlocked door. The cage key turns, the
padlock falls and the door swings open (a1 shut, a2 the animation, a3 open)."""
from artkit.palette import BENCH_CORNER as P
from artkit.svg import centred, circle, ellipse, group, line, path, poly, rect
from artkit.symbols import area, pic

from . import write
from .bird import body as bird_body
from .cage import padlock

HINGE = 220
DOOR = (220, 480, 110, 410)  # left, right, top, bottom
LOCK = (504, 322)  # the padlock's body centre
A3 = 26


def backdrop():
    parts = [rect(0, 0, 800, 480, fill="#cfe9e1"),
             [rect(x, 0, 14, 480, fill="#b7dbd1") for x in (120, 420, 720)],
             rect(0, 150, 800, 10, fill="#b7dbd1"),
             path("M0,480 L0,300 Q80,240 160,300 Q230,250 300,310 Q420,260 520,300 Q620,240 800,290 L800,480 Z",
                  fill="#a9d3b0", opacity=0.8),
             rect(0, 0, 800, 480, fill="#ffffff", opacity=0.25)]
    # inside the cage: the back bars, the swing and the seed cup
    parts += [[line(x, 40, x, 420, stroke=P.brass_dk, sw=5, opacity=0.3) for x in range(40, 800, 48)],
              line(258, 0, 262, 338, stroke="#8a7a5a", sw=3), line(442, 0, 438, 338, stroke="#8a7a5a", sw=3),
              rect(240, 336, 220, 16, r=8, fill=P.wood, stroke=P.wood_ink),
              line(250, 341, 450, 341, stroke="#d7a06a", sw=3),
              path("M560,330 L620,330 L612,372 L568,372 Z", fill="#e8d9a8", stroke=P.brass_dk),
              [ellipse(574 + k * 9, 328 - (k % 2) * 3, 5, 3, fill="#c9a35c", stroke=P.brass_dk, sw=1.5)
               for k in range(5)]]
    return parts


def bars():
    """The cage's front bars, but for the door's opening, with the top band and the base tray."""
    parts = []
    for x in range(14, 800, 52):
        if DOOR[0] - 10 < x < DOOR[1] + 10:
            parts.append(bar(x, 0, DOOR[2] - 6))
        else:
            parts.append(bar(x, 0, 416))
    parts += [rect(-10, 56, 820, 16, r=6, fill=P.brass, stroke=P.brass_dk),
              line(0, 61, 800, 61, stroke=P.brass_lt, sw=3),
              rect(DOOR[0] - 16, DOOR[2] - 14, DOOR[1] - DOOR[0] + 32, 12, r=5, fill=P.brass, stroke=P.brass_dk),
              rect(-10, 410, 820, 80, fill=P.brass, stroke=P.brass_dk),
              rect(-10, 418, 820, 10, fill=P.brass_lt),
              line(0, 448, 800, 448, stroke=P.brass_dk, sw=3)]
    return parts


def bar(x, y0, y1, w=10):
    return [rect(x - w / 2, y0, w, y1 - y0, fill=P.brass, stroke=P.brass_dk),
            line(x - 1.5, y0 + 4, x - 1.5, y1 - 4, stroke=P.brass_lt, sw=2.5)]


def door_shut():
    """The door in its own coordinates: x from the hinge."""
    w = DOOR[1] - DOOR[0]
    top, bot = DOOR[2], DOOR[3]
    parts = [[bar(x, top, bot, 9) for x in (w * k / 6 for k in range(1, 6))],
             rect(0, top, w, bot - top, r=6, stroke=P.brass_dk, sw=12),
             rect(0, top, w, bot - top, r=6, stroke=P.brass, sw=6),
             rect(0, 186, w, 12, r=4, fill=P.brass, stroke=P.brass_dk),
             path(f"M{w * 0.3},{top + 6} Q{w * 0.5},{top + 60} {w * 0.7},{top + 6}", stroke=P.brass_dk, sw=8),
             path(f"M{w * 0.3},{top + 6} Q{w * 0.5},{top + 60} {w * 0.7},{top + 6}", stroke=P.brass, sw=4),
             # hinges on the left, the hasp's staple on the right
             [rect(-12, y, 22, 30, r=4, fill=P.brass_dk) for y in (top + 30, bot - 60)],
             rect(w - 6, 236, 22, 40, r=5, fill=P.brass, stroke=P.brass_dk),
             path(f"M{w + 8},244 q22,0 22,22 q0,22 -22,22", stroke=P.brass_dk, sw=7)]
    return parts


def door_open():
    """The door swung out towards us: a trapezoid left of the hinge."""
    top, bot = DOOR[2], DOOR[3]
    fw, ft, fb = -150, top - 34, bot + 30  # free edge x, top and bottom
    parts = []
    for k in range(1, 6):
        t = k / 6
        x = fw * t
        parts += [line(x, top + (ft - top) * t, x, bot + (fb - bot) * t, stroke=P.brass_dk, sw=9),
                  line(x, top + (ft - top) * t, x, bot + (fb - bot) * t, stroke=P.brass, sw=4)]
    edge = [(0, top), (fw, ft), (fw, fb), (0, bot)]
    parts += [poly(edge, stroke=P.brass_dk, sw=12), poly(edge, stroke=P.brass, sw=6),
              line(0, 192, fw, 178, stroke=P.brass_dk, sw=12), line(0, 192, fw, 178, stroke=P.brass, sw=6),
              rect(fw - 16, 236, 22, 44, r=5, fill=P.brass, stroke=P.brass_dk)]
    return parts


def key():
    """The cage key in the padlock's keyhole (origin), its bow hanging below."""
    return [rect(-4, -2, 8, 30, r=2, fill=P.steel, stroke=P.steel_dk),
            circle(0, 44, 18, fill=P.steel, stroke=P.steel_dk, sw=4),
            circle(0, 44, 8, fill="#cfe9e1", stroke=P.steel_dk, sw=3),
            path("M-10,32 Q0,26 10,32", stroke="#ffffff", sw=3, opacity=0.7)]


def pictures():
    return {
        "back": write("cage_in_back.svg", (0, 0, 800, 480), backdrop()),
        "bird": write("cage_in_bird.svg", centred(250, 180, 365, 268),
                      group(bird_body("fold", True), transform="translate(350,278) scale(3)")),
        "bars": write("cage_in_bars.svg", (0, 0, 800, 480), bars()),
        "door": write("cage_in_door.svg", (-14, 96, 300, 330), door_shut()),
        "door_open": write("cage_in_door_open.svg", (-176, 60, 200, 400), door_open()),
        "lock": write("cage_in_lock.svg", centred(100, 140, 0, -20), padlock(0, 0, 2.6)),
        "lock_open": write("cage_in_lock_open.svg", centred(100, 160, 0, -30), padlock(0, 0, 2.6, open_=True)),
        "key": write("cage_in_key.svg", (-30, -10, 60, 80), key()),
    }


def symbol(p):
    fall = [{"frame": 10, "y": LOCK[1], "rotation": 0, "alpha": 1, "ease": "in"},
            {"frame": 16, "y": LOCK[1] + 200, "rotation": 24, "alpha": 0}]
    key_keys = [{"frame": 2, "y": LOCK[1] + 16, "alpha": 0, "rotation": 0},
                {"frame": 4, "y": LOCK[1] + 3, "alpha": 1, "rotation": 0, "ease": "out"},
                {"frame": 8, "rotation": 90}] + \
               [{"frame": 10, "y": LOCK[1] + 3, "rotation": 90, "alpha": 1, "ease": "in"},
                {"frame": 16, "y": LOCK[1] + 203, "rotation": 114, "alpha": 0}]
    return {"frames": A3, "labels": {"a1": 1, "a2": 2, "a3": A3}, "children": [
        pic(p["back"]),
        pic(p["bird"], frames=[1, A3 - 1]),
        pic(p["bars"]),
        pic(p["door"], frames=[1, 19], x=HINGE,
            keys=[{"frame": 14, "scaleX": 1, "ease": "in"}, {"frame": 19, "scaleX": 0.04}]),
        pic(p["door_open"], frames=[19, A3], x=HINGE,
            keys=[{"frame": 19, "scaleX": 0.04, "ease": "out"}, {"frame": 25, "scaleX": 1}]),
        pic(p["lock"], frames=[1, 8], x=LOCK[0], y=LOCK[1]),
        pic(p["lock_open"], frames=[9, 16], x=LOCK[0], y=LOCK[1], keys=fall),
        pic(p["key"], frames=[2, 16], x=LOCK[0], y=LOCK[1] + 3, keys=key_keys),
        area((LOCK[0] - 56, LOCK[1] - 60, 112, 112), frames=[1, 1], name="hitMc"),
    ]}
