"""Pictures of the loader and the instruction screen."""
from svg import (CREAM, CREAM_DK, INK, NIGHT, NIGHT_LT, ORANGE, ORANGE_DK, ORANGE_LT, RED, TEAL, TEAL_LT,
                 YELLOW, circle, line, path, poly, rect, shadow, star, write)


def loader_background():
    parts = [rect(0, 0, 800, 480, fill=NIGHT)]
    for r, op in ((230, 0.05), (170, 0.06), (118, 0.08)):
        parts.append(circle(400, 230, r, fill=NIGHT_LT, opacity=op * 6))
    for x, y, s in ((80, 70, 5), (720, 90, 6), (140, 400, 4), (660, 380, 5), (250, 40, 3), (560, 440, 3),
                    (40, 250, 3), (760, 260, 4)):
        parts.append(star(x, y, s, fill=YELLOW, stroke=None, sw=0))
    return parts


def badge():
    """The loader's emblem: a round plaque with a door and its keyhole."""
    return [shadow(0, 92, 70, 10, 0.4),
            circle(0, 4, 84, fill=ORANGE_DK, stroke=INK),
            circle(0, 0, 84, fill=CREAM, stroke=INK),
            circle(0, 0, 70, fill=TEAL, stroke=INK),
            path("M-30,52 L-30,-20 A30,30 0 0,1 30,-20 L30,52 Z", fill=ORANGE, stroke=INK),
            path("M-30,-20 A30,30 0 0,1 30,-20 L30,0 L-30,0 Z", fill=ORANGE_LT),
            path("M-30,52 L-30,-20 A30,30 0 0,1 30,-20 L30,52 Z", stroke=INK),
            circle(0, 8, 8, fill=INK), poly([(-5, 10), (5, 10), (8, 30), (-8, 30)], fill=INK),
            line(-48, 52, 48, 52, stroke=INK, sw=4)]


def key():
    """A golden key with its bow on the origin, the bit pointing right."""
    return [circle(0, 0, 15, fill=YELLOW, stroke=INK), circle(0, 0, 6, fill=NIGHT, stroke=INK, sw=2.5),
            rect(13, -5, 40, 10, r=3, fill=YELLOW, stroke=INK),
            rect(40, 3, 7, 11, fill=YELLOW, stroke=INK, sw=2.5), rect(30, 3, 6, 8, fill=YELLOW, stroke=INK, sw=2.5)]


def bar_track():
    return [rect(2, 5, 300, 24, r=12, fill="#101726", stroke=INK), rect(2, 2, 300, 24, r=12, fill=NIGHT_LT, stroke=INK)]


def bar_fill():
    return [rect(0, 0, 292, 16, r=8, fill=ORANGE), rect(4, 2, 284, 5, r=2.5, fill=ORANGE_LT)]


def instruction_card():
    return [shadow(400, 402, 320, 14, 0.35),
            rect(60, 30, 680, 368, r=22, fill=CREAM_DK, stroke=INK),
            rect(60, 24, 680, 368, r=22, fill=CREAM, stroke=INK),
            rect(76, 72, 648, 304, r=14, stroke="#e2d5b8", sw=3),
            # header ribbon
            poly([(250, 16), (226, 16), (238, 40), (226, 64), (270, 64)], fill="#183a42", stroke=INK),
            poly([(550, 16), (574, 16), (562, 40), (574, 64), (530, 64)], fill="#183a42", stroke=INK),
            rect(248, 6, 304, 50, r=10, fill=TEAL_LT, stroke=INK),
            rect(252, 9, 296, 18, r=8, fill="#3f8593")]


TIP_COLOURS = {"look": TEAL_LT, "take": ORANGE, "drag": "#6f9a4c", "examine": "#7a5cb0", "back": RED,
               "saved": "#c9a23f"}


def tip_icon(kind):
    colour = TIP_COLOURS[kind]
    face = [circle(0, 3, 28, fill=INK), circle(0, 0, 28, fill=colour, stroke=INK)]
    if kind == "look":
        art = [circle(-4, -4, 12, fill="#dff3f1", stroke=INK), line(5, 5, 15, 15, stroke=INK, sw=7),
               path("M-10,-8 A8,8 0 0,1 -4,-12", stroke="#ffffff", sw=2.5)]
    elif kind == "take":
        art = [path("M-10,14 L-12,-2 Q-13,-8 -8,-8 L-7,-1 L-7,-14 Q-7,-18 -3,-18 Q1,-18 1,-14 L1,-4 "
                    "L1,-12 Q1,-16 5,-16 Q9,-16 9,-12 L9,-3 L9,-9 Q9,-12 12,-12 Q15,-12 15,-8 L15,4 Q15,14 8,16 Z",
                    fill=CREAM, stroke=INK, sw=2.5)]
    elif kind == "drag":
        art = [rect(-16, -14, 16, 16, r=3, fill=YELLOW, stroke=INK, sw=2.5),
               path("M-4,8 Q6,10 10,0", stroke=INK, sw=6), path("M-4,8 Q6,10 10,0", stroke=CREAM, sw=2.5),
               poly([(4, -2), (14, -8), (15, 4)], fill=CREAM, stroke=INK, sw=2.5)]
    elif kind == "examine":
        art = [path("M-17,0 Q0,-16 17,0 Q0,16 -17,0 Z", fill=CREAM, stroke=INK, sw=2.5),
               circle(0, 0, 7, fill="#2a2350", stroke=INK, sw=2), circle(-2, -2, 2, fill="#ffffff")]
    elif kind == "back":
        art = [poly([(-13, -2), (0, 12), (13, -2), (6, -2), (6, -13), (-6, -13), (-6, -2)], fill=CREAM, stroke=INK,
                    sw=2.5)]
    else:  # saved: a bookmark with a tick
        art = [path("M-10,-15 L10,-15 L10,15 L0,7 L-10,15 Z", fill=CREAM, stroke=INK, sw=2.5),
               path("M-5,-3 L-1,2 L6,-7", stroke="#2f6b3e", sw=3.5)]
    return face + art


def build():
    write("loader_bg.svg", (0, 0, 800, 480), loader_background())
    write("loader_badge.svg", (-90, -90, 180, 196), badge())
    write("loader_key.svg", (-18, -18, 70, 36), key())
    write("bar_track.svg", (0, 0, 304, 31), bar_track())
    write("bar_fill.svg", (0, 0, 292, 16), bar_fill())
    write("instructions_card.svg", (0, 0, 800, 480), instruction_card())
    for kind in TIP_COLOURS:
        write(f"tip_{kind}.svg", (-32, -32, 64, 68), tip_icon(kind))
