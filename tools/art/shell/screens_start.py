"""Pictures of the loader and the instruction screen."""
from artkit.palette import STUDIO as S
from artkit.svg import circle, line, path, poly, rect, shadow, star

from . import write


def loader_background():
    parts = [rect(0, 0, 800, 480, fill=S.night)]
    for r, op in ((230, 0.05), (170, 0.06), (118, 0.08)):
        parts.append(circle(400, 230, r, fill=S.night_lt, opacity=op * 6))
    for x, y, s in ((80, 70, 5), (720, 90, 6), (140, 400, 4), (660, 380, 5), (250, 40, 3), (560, 440, 3),
                    (40, 250, 3), (760, 260, 4)):
        parts.append(star(x, y, s, fill=S.yellow, stroke=None, sw=0))
    return parts


def badge():
    """The loader's emblem: a round plaque with a door and its keyhole."""
    return [shadow(0, 92, 70, 10, 0.4),
            circle(0, 4, 84, fill=S.orange_dk, stroke=S.ink),
            circle(0, 0, 84, fill=S.cream, stroke=S.ink),
            circle(0, 0, 70, fill=S.teal, stroke=S.ink),
            path("M-30,52 L-30,-20 A30,30 0 0,1 30,-20 L30,52 Z", fill=S.orange, stroke=S.ink),
            path("M-30,-20 A30,30 0 0,1 30,-20 L30,0 L-30,0 Z", fill=S.orange_lt),
            path("M-30,52 L-30,-20 A30,30 0 0,1 30,-20 L30,52 Z", stroke=S.ink),
            circle(0, 8, 8, fill=S.ink), poly([(-5, 10), (5, 10), (8, 30), (-8, 30)], fill=S.ink),
            line(-48, 52, 48, 52, stroke=S.ink, sw=4)]


def key():
    """A golden key with its bow on the origin, the bit pointing right."""
    return [circle(0, 0, 15, fill=S.yellow, stroke=S.ink), circle(0, 0, 6, fill=S.night, stroke=S.ink, sw=2.5),
            rect(13, -5, 40, 10, r=3, fill=S.yellow, stroke=S.ink),
            rect(40, 3, 7, 11, fill=S.yellow, stroke=S.ink, sw=2.5), rect(30, 3, 6, 8, fill=S.yellow, stroke=S.ink, sw=2.5)]


def bar_track():
    return [rect(2, 5, 300, 24, r=12, fill="#101726", stroke=S.ink), rect(2, 2, 300, 24, r=12, fill=S.night_lt, stroke=S.ink)]


def bar_fill():
    return [rect(0, 0, 292, 16, r=8, fill=S.orange), rect(4, 2, 284, 5, r=2.5, fill=S.orange_lt)]


def instruction_card():
    return [shadow(400, 402, 320, 14, 0.35),
            rect(60, 30, 680, 368, r=22, fill=S.cream_dk, stroke=S.ink),
            rect(60, 24, 680, 368, r=22, fill=S.cream, stroke=S.ink),
            rect(76, 72, 648, 304, r=14, stroke="#e2d5b8", sw=3),
            # header ribbon
            poly([(250, 16), (226, 16), (238, 40), (226, 64), (270, 64)], fill="#183a42", stroke=S.ink),
            poly([(550, 16), (574, 16), (562, 40), (574, 64), (530, 64)], fill="#183a42", stroke=S.ink),
            rect(248, 6, 304, 50, r=10, fill=S.teal_lt, stroke=S.ink),
            rect(252, 9, 296, 18, r=8, fill="#3f8593")]


TIP_COLOURS = {"look": S.teal_lt, "take": S.orange, "drag": "#6f9a4c", "examine": "#7a5cb0", "back": S.red,
               "saved": "#c9a23f"}


def tip_icon(kind):
    colour = TIP_COLOURS[kind]
    face = [circle(0, 3, 28, fill=S.ink), circle(0, 0, 28, fill=colour, stroke=S.ink)]
    if kind == "look":
        art = [circle(-4, -4, 12, fill="#dff3f1", stroke=S.ink), line(5, 5, 15, 15, stroke=S.ink, sw=7),
               path("M-10,-8 A8,8 0 0,1 -4,-12", stroke="#ffffff", sw=2.5)]
    elif kind == "take":
        art = [path("M-10,14 L-12,-2 Q-13,-8 -8,-8 L-7,-1 L-7,-14 Q-7,-18 -3,-18 Q1,-18 1,-14 L1,-4 "
                    "L1,-12 Q1,-16 5,-16 Q9,-16 9,-12 L9,-3 L9,-9 Q9,-12 12,-12 Q15,-12 15,-8 L15,4 Q15,14 8,16 Z",
                    fill=S.cream, stroke=S.ink, sw=2.5)]
    elif kind == "drag":
        art = [rect(-16, -14, 16, 16, r=3, fill=S.yellow, stroke=S.ink, sw=2.5),
               path("M-4,8 Q6,10 10,0", stroke=S.ink, sw=6), path("M-4,8 Q6,10 10,0", stroke=S.cream, sw=2.5),
               poly([(4, -2), (14, -8), (15, 4)], fill=S.cream, stroke=S.ink, sw=2.5)]
    elif kind == "examine":
        art = [path("M-17,0 Q0,-16 17,0 Q0,16 -17,0 Z", fill=S.cream, stroke=S.ink, sw=2.5),
               circle(0, 0, 7, fill="#2a2350", stroke=S.ink, sw=2), circle(-2, -2, 2, fill="#ffffff")]
    elif kind == "back":
        art = [poly([(-13, -2), (0, 12), (13, -2), (6, -2), (6, -13), (-6, -13), (-6, -2)], fill=S.cream, stroke=S.ink,
                    sw=2.5)]
    else:  # saved: a bookmark with a tick
        art = [path("M-10,-15 L10,-15 L10,15 L0,7 L-10,15 Z", fill=S.cream, stroke=S.ink, sw=2.5),
               path("M-5,-3 L-1,2 L6,-7", stroke="#2f6b3e", sw=3.5)]
    return face + art


def build(art):
    write("loader_bg.svg", (0, 0, 800, 480), loader_background())
    write("loader_badge.svg", (-90, -90, 180, 196), badge())
    write("loader_key.svg", (-18, -18, 70, 36), key())
    write("bar_track.svg", (0, 0, 304, 31), bar_track())
    write("bar_fill.svg", (0, 0, 292, 16), bar_fill())
    write("instructions_card.svg", (0, 0, 800, 480), instruction_card())
    for kind in TIP_COLOURS:
        write(f"tip_{kind}.svg", (-32, -32, 64, 68), tip_icon(kind))
