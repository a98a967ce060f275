"""The hallway of four doors behind the title, and the plainer lobby wall of the game screen.
Each door wears its room's colours: conservatory, captain's cabin, observatory, clock tower."""
from artkit import lettering
from artkit.palette import STUDIO as S
from artkit.svg import circle, group, line, path, poly, rect, shadow, star

from . import write

FLOOR_Y = 392


def wall(extra_dark=False):
    parts = [rect(0, 0, 800, 480, fill=S.night)]
    for x in range(0, 800, 40):  # wallpaper stripes
        parts.append(rect(x + 20, 0, 20, FLOOR_Y, fill="#233152"))
    for x in range(40, 800, 80):  # small diamonds between the stripes
        for y in range(30, 300, 60):
            parts.append(poly([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], fill="#2c3c62"))
    parts += [
        rect(0, 300, 800, FLOOR_Y - 300, fill="#1a2440"),  # wainscot
        rect(0, 296, 800, 8, fill=S.night_lt, stroke=S.ink),
        [rect(x, 318, 64, 56, r=4, fill="none", stroke="#263358", sw=3) for x in range(18, 800, 80)],
        rect(0, FLOOR_Y, 800, 480 - FLOOR_Y, fill="#3b2c2a"),
        path(f"M0,{FLOOR_Y} L800,{FLOOR_Y}", stroke=S.ink, sw=4),
        [line(x, FLOOR_Y, x * 1.6 - 240, 480, stroke="#2f2321", sw=3) for x in range(0, 801, 80)],
        rect(0, FLOOR_Y + 30, 800, 58, fill="#b23a48", opacity=0.9),  # runner carpet
        rect(0, FLOOR_Y + 36, 800, 4, fill=S.yellow, opacity=0.5),
        rect(0, FLOOR_Y + 76, 800, 4, fill=S.yellow, opacity=0.5),
    ]
    if extra_dark:
        parts.append(rect(0, 0, 800, 480, fill=S.night_dk, opacity=0.35))
    return parts


def sconce(x, y):
    return [
        circle(x, y, 46, fill=S.yellow, opacity=0.07), circle(x, y, 28, fill=S.yellow, opacity=0.12),
        rect(x - 4, y + 6, 8, 16, r=2, fill="#c9a23f", stroke=S.ink),
        path(f"M{x - 13},{y + 4} L{x + 13},{y + 4} L{x + 8},{y - 14} L{x - 8},{y - 14} Z", fill="#ffe199", stroke=S.ink),
    ]


def plaque(cx, y, digit):
    d = lettering.outline(digit, 18, cx, y + 7, align="center")
    return [circle(cx, y, 12, fill=S.cream, stroke=S.ink), path(d, fill=S.ink)]


def door_frame(cx, top, w, h, frame, arch=False):
    x = cx - w / 2
    if arch:
        r = w / 2
        d = (f"M{x},{FLOOR_Y} L{x},{top + r} A{r},{r} 0 0,1 {x + w},{top + r} L{x + w},{FLOOR_Y} Z")
        return [shadow(cx, FLOOR_Y + 4, w / 2 + 14, 7, 0.35), path(d, fill=frame, stroke=S.ink)]
    return [shadow(cx, FLOOR_Y + 4, w / 2 + 14, 7, 0.35), rect(x, top, w, FLOOR_Y - top, r=3, fill=frame, stroke=S.ink)]


def leaf(cx, cy, size, angle, fill="#4f9d5b"):
    d = f"M0,0 Q{size * 0.5},{-size * 0.45} {size},0 Q{size * 0.5},{size * 0.45} 0,0 Z"
    return group([path(d, fill=fill, stroke="#1f4d2c", sw=2.5)], transform=f"translate({cx},{cy}) rotate({angle})")


def conservatory_door(cx):
    top = 196
    parts = door_frame(cx, top, 124, 0, "#2a7f78", arch=True)
    parts += [
        path(f"M{cx - 50},{FLOOR_Y} L{cx - 50},{top + 62} A50,50 0 0,1 {cx + 50},{top + 62} L{cx + 50},{FLOOR_Y} Z",
             fill="#3f8f4f", stroke=S.ink),
        path(f"M{cx - 38},{top + 112} L{cx - 38},{top + 64} A38,38 0 0,1 {cx + 38},{top + 64} L{cx + 38},{top + 112} Z",
             fill="#bfe6df", stroke=S.ink),
        line(cx, top + 26, cx, top + 112, stroke="#2a7f78", sw=4),
        line(cx - 38, top + 76, cx + 38, top + 76, stroke="#2a7f78", sw=4),
        path(f"M{cx - 24},{top + 58} L{cx - 12},{top + 48}", stroke="#ffffff", sw=3, opacity=0.7),
        rect(cx - 38, top + 124, 76, 56, r=4, fill="#357f45", stroke="#1f4d2c"),
        circle(cx + 34, top + 118, 5, fill="#c8643b", stroke=S.ink, sw=2.5),
    ]
    for i, (dx, dy, a) in enumerate([(-62, 70, -120), (-64, 30, -80), (-40, 4, -40), (-10, -6, -10),
                                     (58, 60, -60), (64, 100, -100), (60, 150, -130)]):
        parts.append(leaf(cx + dx, top + dy, 26, a, "#4f9d5b" if i % 2 else "#6fb86a"))
    parts += [shadow(cx - 82, FLOOR_Y + 2, 22, 5), path(f"M{cx - 98},{FLOOR_Y - 30} L{cx - 66},{FLOOR_Y - 30} "
                                                        f"L{cx - 70},{FLOOR_Y} L{cx - 94},{FLOOR_Y} Z",
                                                        fill="#c8643b", stroke=S.ink)]
    for a in (-150, -110, -70, -30):
        parts.append(leaf(cx - 82, FLOOR_Y - 30, 30, a, "#6fb86a"))
    parts.append(plaque(cx, top - 18, "1"))
    return parts


def cabin_door(cx):
    top = 200
    parts = door_frame(cx, top, 122, 0, "#c9a23f")
    parts += [
        rect(cx - 50, top + 10, 100, FLOOR_Y - top - 10, r=4, fill="#2e4677", stroke=S.ink),
        [line(cx + dx, top + 14, cx + dx, FLOOR_Y - 2, stroke="#23385f", sw=3) for dx in (-25, 0, 25)],
        circle(cx, top + 62, 30, fill="#c9a23f", stroke=S.ink),
        circle(cx, top + 62, 21, fill="#8fb3d9", stroke=S.ink),
        path(f"M{cx - 21},{top + 68} Q{cx - 10},{top + 62} {cx},{top + 68} Q{cx + 10},{top + 74} {cx + 21},{top + 68} "
             f"L{cx + 15},{top + 78} L{cx - 15},{top + 78} Z", fill="#2e4677"),
        circle(cx, top + 62, 21, stroke=S.ink),
        [circle(cx + 25 * c, top + 62 + 25 * s, 2.2, fill=S.ink) for c, s in
         ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))],
        circle(cx + 36, top + 120, 6, fill="#c9a23f", stroke=S.ink, sw=2.5),
        circle(cx - 88, top + 80, 22, fill="#efe3c2", stroke=S.ink),
        circle(cx - 88, top + 80, 11, fill=S.night, stroke=S.ink),
        [path(f"M{cx - 88 + 11 * c},{top + 80 + 11 * s} L{cx - 88 + 22 * c},{top + 80 + 22 * s}", stroke="#b8393a", sw=8)
         for c, s in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))],
        circle(cx - 88, top + 80, 22, stroke=S.ink),
        circle(cx - 88, top + 80, 11, stroke=S.ink),
    ]
    parts.append(plaque(cx, top - 18, "2"))
    return parts


def observatory_door(cx):
    top = 192
    parts = door_frame(cx, top, 126, 0, "#e0b44a", arch=True)
    parts += [
        path(f"M{cx - 51},{FLOOR_Y} L{cx - 51},{top + 63} A51,51 0 0,1 {cx + 51},{top + 63} L{cx + 51},{FLOOR_Y} Z",
             fill="#5b3f8c", stroke=S.ink),
        circle(cx, top + 66, 30, fill="#2a2350", stroke=S.ink),
        path(f"M{cx + 6},{top + 46} A20,20 0 1,0 {cx + 6},{top + 86} A15,15 0 1,1 {cx + 6},{top + 46} Z",
             fill="#f3e7c9", stroke=S.ink, sw=2.5),
        star(cx + 16, top + 58, 6, fill="#e0b44a", sw=2),
        star(cx + 12, top + 80, 4, fill="#e0b44a", sw=1.5),
        rect(cx - 36, top + 112, 72, 70, r=6, fill="#4a3276", stroke=S.ink),
        star(cx, top + 147, 14, fill="#e0b44a", sw=2.5),
        circle(cx + 38, top + 114, 5, fill="#e0b44a", stroke=S.ink, sw=2.5),
    ]
    parts.append(plaque(cx, top - 18, "3"))
    return parts


def clock_door(cx):
    top = 204
    parts = door_frame(cx, top - 14, 136, 0, "#7d8089", arch=True)
    for i, y in enumerate(range(top + 70, FLOOR_Y - 10, 28)):
        off = 0 if i % 2 else 8
        parts.append(line(cx - 68, y, cx - 55, y, stroke="#5a5d66", sw=3))
        parts.append(line(cx + 55, y + off * 0, cx + 68, y, stroke="#5a5d66", sw=3))
    parts += [
        path(f"M{cx - 52},{FLOOR_Y} L{cx - 52},{top + 52} A52,52 0 0,1 {cx + 52},{top + 52} L{cx + 52},{FLOOR_Y} Z",
             fill="#b87333", stroke=S.ink),
        [line(cx + dx, top + 10 + abs(dx) * 0.5, cx + dx, FLOOR_Y - 2, stroke="#8f5524", sw=3) for dx in (-26, 0, 26)],
        line(cx - 52, top + 120, cx + 52, top + 120, stroke=S.ink, sw=6),
        line(cx - 52, top + 120, cx + 52, top + 120, stroke="#55585f", sw=3),
        circle(cx, top + 50, 26, fill="#ffd79a", stroke=S.ink),
        circle(cx, top + 50, 26, fill="#f0a93a", opacity=0.35),
        [line(cx + 20 * c, top + 50 + 20 * s, cx + 24 * c, top + 50 + 24 * s, stroke=S.ink, sw=2.5)
         for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1))],
        line(cx, top + 50, cx, top + 34, stroke=S.ink, sw=3), line(cx, top + 50, cx + 11, top + 56, stroke=S.ink, sw=3),
        circle(cx, top + 50, 3, fill="#b87333", stroke=S.ink, sw=1.5),
        circle(cx - 38, top + 150, 6, fill="#55585f", stroke=S.ink, sw=2.5),
    ]
    parts.append(plaque(cx, top - 32, "4"))
    return parts


def title_background():
    parts = [wall(), sconce(400, 236)]
    parts += [conservatory_door(125), cabin_door(295), observatory_door(505), clock_door(675)]
    return parts


def logo():
    """"ESCAPE" in fat outlined letters over a red ribbon that reads "Four Rooms"."""
    esc = lettering.outline("ESCAPE", 104, 0, 0, spacing=4, align="center")
    four = lettering.outline("Four Rooms", 34, 0, 52, align="center")
    parts = [
        path(esc, fill="#9e4f22", stroke=S.ink, sw=12, join="round").replace("<path", '<path transform="translate(0,8)"'),
        path(esc, fill=S.ink, stroke=S.ink, sw=12),
        path(esc, fill=S.yellow),
        # ribbon
        poly([(-190, 20), (-150, 20), (-150, 66), (-190, 66), (-174, 43)], fill="#a3333f", stroke=S.ink),
        poly([(190, 20), (150, 20), (150, 66), (190, 66), (174, 43)], fill="#a3333f", stroke=S.ink),
        path("M-160,14 Q0,4 160,14 L160,60 Q0,50 -160,60 Z", fill="#d1495b", stroke=S.ink),
        path("M-150,22 Q0,12 150,22", stroke="#e06877", sw=3),
        path(four, fill=S.cream),
        star(-214, -64, 9, fill=S.cream, sw=2.5), star(226, -50, 7, fill=S.yellow, sw=2.5),
        star(206, -86, 5, fill=S.cream, sw=2),
    ]
    return parts


def lobby_background():
    return [wall(extra_dark=True), sconce(110, 150), sconce(690, 150)]


def build(art):
    write("title_bg.svg", (0, 0, 800, 480), title_background())
    write("title_logo.svg", (-240, -100, 480, 180), logo())
    write("lobby_bg.svg", (0, 0, 800, 480), lobby_background())
