"""Level 4, The Clock Tower: inside the great clock face, with gears, a pendulum and stairs.
Palette: dark stone, stone grey, light stone, copper, dark copper, amber, pale amber."""
import math

from artkit.palette import CLOCK_TOWER as R
from artkit.palette import STUDIO as S
from artkit.svg import circle, gear_path, group, line, path, poly, rect, shadow

from .room_kit import floor_tiles, room, thumbnail


def stone_wall():
    parts = [rect(0, 0, 800, 480, fill=R.stone)]
    for row, y in enumerate(range(0, 360, 40)):
        parts.append(line(0, y, 800, y, stroke="#676a73", sw=3))
        for x in range(-60 if row % 2 else 0, 800, 120):
            parts.append(line(x, y, x, y + 40, stroke="#676a73", sw=3))
    for x, y in ((70, 46), (610, 126), (250, 326), (520, 286), (730, 26)):
        parts.append(rect(x, y, 110, 34, fill=R.stone_lt, opacity=0.35))
    return parts


def clock_face(cx, cy, r):
    parts = [circle(cx, cy, r + 40, fill=R.amber, opacity=0.12),
             circle(cx, cy, r + 16, fill=R.copper, stroke=S.ink, sw=4),
             circle(cx, cy, r + 4, fill=R.copper_dk, stroke=S.ink),
             circle(cx, cy, r, fill=R.amber_lt)]
    for k in range(12):  # glass panes: alternate amber tones
        a0, a1 = math.radians(k * 30 - 90), math.radians(k * 30 - 60)
        if k % 2:
            parts.append(path(f"M{cx},{cy} L{cx + r * math.cos(a0)},{cy + r * math.sin(a0)} "
                              f"A{r},{r} 0 0,1 {cx + r * math.cos(a1)},{cy + r * math.sin(a1)} Z", fill=R.amber, opacity=0.55))
    parts += [circle(cx, cy, r * 0.55, fill=R.amber, opacity=0.35),
              [line(cx, cy, cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), stroke=R.copper_dk, sw=5)
               for a in range(0, 360, 30)],
              circle(cx, cy, r * 0.55, stroke=R.copper_dk, sw=5),
              [rect(cx - 6, cy - r + 4, 12, 26, r=3, fill=S.ink,
                    opacity=0.85).replace("/>", f' transform="rotate({a},{cx},{cy})"/>') for a in range(0, 360, 30)],
              # the hands, seen from behind the glass
              line(cx, cy, cx - r * 0.5, cy - r * 0.55, stroke=S.ink, sw=12),
              line(cx, cy, cx + r * 0.78, cy - r * 0.2, stroke=S.ink, sw=8),
              circle(cx, cy, 16, fill=R.copper, stroke=S.ink),
              circle(cx, cy, r, stroke=S.ink, sw=4)]
    return parts


def gear(cx, cy, r, teeth, turn=0):
    d = gear_path(cx, cy, r, r - 12, teeth)
    return group([path(d, fill=R.copper, stroke=S.ink),
                  circle(cx, cy, r - 22, stroke=R.copper_dk, sw=6),
                  [line(cx, cy, cx + (r - 22) * math.cos(math.radians(a)), cy + (r - 22) * math.sin(math.radians(a)),
                        stroke=R.copper_dk, sw=7) for a in range(0, 360, 60)],
                  circle(cx, cy, 11, fill=R.stone_dk, stroke=S.ink)],
                 transform=f"rotate({turn},{cx},{cy})")


def stairs():
    parts = []
    for k in range(7):
        y = 420 - k * 46
        x = 640 + k * 6
        parts += [rect(x, y, 170, 46, fill=R.stone_lt if k % 2 else "#959870", stroke=S.ink)]
    return [path("M628,480 L628,100 L800,100 L800,480 Z", fill=R.stone_dk, stroke=S.ink),
            [rect(640 + k * 6, 420 - k * 46, 170, 16, fill=R.stone_lt, stroke=S.ink) for k in range(7)],
            [rect(640 + k * 6, 436 - k * 46, 170, 30, fill=R.stone, stroke=S.ink) for k in range(7)],
            line(650, 110, 650, 470, stroke=R.copper_dk, sw=6)]


def build(art):
    parts = [stone_wall(),
             poly([(250, 250), (450, 250), (560, 480), (140, 480)], fill=R.amber, opacity=0.13),  # light from the clock
             gear(86, 120, 74, 14, 8), gear(176, 232, 46, 10, 14), gear(94, 300, 34, 8, 0),
             floor_tiles(380, 350, 160, [380, 404, 436, 480], [R.stone_dk, "#63666e"], step=110, stroke="#44464c"),
             clock_face(350, 176, 136),
             rect(316, 330, 68, 24, r=4, fill=R.copper_dk, stroke=S.ink),
             line(350, 354, 336, 440, stroke=S.ink, sw=9), line(350, 354, 336, 440, stroke=R.copper, sw=4),
             circle(335, 440, 4, fill=R.copper),
             stairs(),
             shadow(338, 454, 40, 7, 0.35),
             circle(336, 440, 24, fill=R.amber, stroke=S.ink), circle(336, 440, 12, fill=R.amber_lt, stroke=R.copper_dk, sw=3),
             gear(560, 330, 40, 9, 10),
             # a bell hanging in the corner
             line(520, 0, 520, 44, stroke=S.ink, sw=4),
             path("M486,110 Q490,56 520,50 Q550,56 554,110 Z", fill=R.copper, stroke=S.ink),
             rect(480, 106, 80, 10, r=4, fill=R.copper_dk, stroke=S.ink),
             circle(520, 122, 7, fill=R.copper_dk, stroke=S.ink)]
    room("clocktower", parts)
    thumbnail("clocktower")
