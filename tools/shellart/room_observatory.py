"""Level 3, The Observatory: a dome open to the stars, a great telescope, a star chart and an
orrery. Palette: midnight, dusk violet, violet, lilac, gold, dark gold, parchment."""
import math

from room_kit import room, thumbnail
from svg import INK, circle, ellipse, group, line, path, rect, shadow, star

MIDNIGHT = "#141833"
DUSK = "#2a2350"
VIOLET = "#4a3276"
LILAC = "#7a5cb0"
GOLD = "#e0b44a"
GOLD_DK = "#a67c2a"
PARCH = "#f3e7c9"


def sky_stars():
    pts = [(306, 40), (332, 84), (380, 60), (356, 130), (320, 170), (394, 196), (340, 226), (372, 20),
           (388, 118), (312, 118)]
    return [circle(x, y, 2.2, fill=PARCH) for x, y in pts] + \
        [star(348, 58, 8, fill=GOLD, sw=2), star(316, 210, 6, fill=GOLD, sw=2), star(384, 160, 5, fill=PARCH, sw=1.5)]


def dome():
    parts = [rect(0, 0, 800, 480, fill=VIOLET),
             path("M-60,260 Q-60,-120 350,-130 Q760,-120 760,260 Z", fill=DUSK, stroke=INK, sw=4)]
    for dx in (-300, -200, -100, 100, 200, 300):  # ribs
        parts.append(path(f"M{350 + dx * 1.37},260 Q{350 + dx * 1.1},-40 350,-130", stroke="#3b2f6a", sw=6))
    parts += [path("M290,260 L290,0 L410,0 L410,260 Z", fill=MIDNIGHT, stroke=INK),
              sky_stars(),
              path("M282,0 L282,262 M418,0 L418,262", stroke=GOLD_DK, sw=6),
              path("M800,260 L760,260 Q770,120 800,60 Z", fill=DUSK)]
    return parts


def star_chart(cx, cy, r):
    pts = [(-30, -20), (-8, -34), (14, -16), (30, -28), (10, 12), (-20, 22), (24, 26)]
    lines = [(0, 1), (1, 2), (2, 3), (2, 4), (4, 5), (4, 6)]
    return [circle(cx, cy, r + 10, fill=GOLD, stroke=INK), circle(cx, cy, r, fill="#1e1a44", stroke=INK),
            circle(cx, cy, r * 0.62, stroke=LILAC, sw=2),
            [line(cx + pts[a][0], cy + pts[a][1], cx + pts[b][0], cy + pts[b][1], stroke=PARCH, sw=2, opacity=0.7)
             for a, b in lines],
            [circle(cx + x, cy + y, 3.2, fill=GOLD) for x, y in pts],
            [line(cx + (r + 2) * math.cos(math.radians(a)), cy + (r + 2) * math.sin(math.radians(a)),
                  cx + (r + 8) * math.cos(math.radians(a)), cy + (r + 8) * math.sin(math.radians(a)), stroke=INK, sw=2)
             for a in range(0, 360, 30)]]


def telescope():
    tube = group([
        rect(-18, -26, 250, 52, r=8, fill=GOLD, stroke=INK),
        rect(-18, -26, 250, 18, r=8, fill="#f0cf7a"),
        rect(-18, -26, 250, 52, r=8, stroke=INK),
        rect(228, -34, 34, 68, r=6, fill=GOLD_DK, stroke=INK),
        rect(-44, -16, 30, 32, r=4, fill=GOLD_DK, stroke=INK),
        rect(-62, -8, 20, 16, r=3, fill=INK),
        [rect(x, -29, 12, 58, r=3, fill=GOLD_DK, stroke=INK, sw=2.5) for x in (40, 150)],
        rect(70, -44, 60, 16, r=5, fill=GOLD, stroke=INK),
    ], transform="translate(300,300) rotate(-58)")
    return [shadow(312, 404, 90, 12, 0.35),
            line(312, 300, 250, 400, stroke=INK, sw=12), line(312, 300, 250, 400, stroke=GOLD_DK, sw=6),
            line(312, 300, 374, 400, stroke=INK, sw=12), line(312, 300, 374, 400, stroke=GOLD_DK, sw=6),
            line(312, 300, 312, 404, stroke=INK, sw=12), line(312, 300, 312, 404, stroke=GOLD_DK, sw=6),
            tube,
            circle(300, 300, 20, fill=GOLD, stroke=INK), circle(300, 300, 8, fill=GOLD_DK, stroke=INK, sw=2)]


def orrery(cx, cy):
    return [shadow(cx, cy + 122, 80, 10, 0.35),
            rect(cx - 70, cy + 70, 140, 16, r=4, fill=LILAC, stroke=INK),
            rect(cx - 58, cy + 86, 12, 36, fill=VIOLET, stroke=INK), rect(cx + 46, cy + 86, 12, 36, fill=VIOLET, stroke=INK),
            rect(cx - 6, cy + 10, 12, 62, fill=GOLD_DK, stroke=INK),
            ellipse(cx, cy, 70, 20, stroke=INK, sw=7), ellipse(cx, cy, 70, 20, stroke=GOLD, sw=3),
            ellipse(cx, cy, 44, 13, stroke=INK, sw=7), ellipse(cx, cy, 44, 13, stroke=GOLD, sw=3),
            circle(cx, cy, 16, fill="#ffd166", stroke=INK),
            circle(cx + 44, cy + 2, 7, fill="#d1495b", stroke=INK, sw=2.5),
            circle(cx - 64, cy - 8, 10, fill="#6fb0d8", stroke=INK, sw=2.5),
            circle(cx + 58, cy + 12, 5, fill=PARCH, stroke=INK, sw=2)]


def build():
    parts = [dome(),
             rect(0, 256, 800, 10, fill=GOLD, stroke=INK),
             rect(0, 266, 800, 110, fill=VIOLET),
             [rect(x, 280, 86, 80, r=6, stroke="#5b4290", sw=4) for x in range(12, 800, 104)],
             rect(0, 370, 800, 110, fill="#33265a"),
             path("M0,372 L800,372", stroke=INK, sw=4),
             ellipse(340, 430, 300, 44, fill=DUSK, stroke=INK),
             ellipse(340, 430, 260, 34, stroke=GOLD, sw=3),
             [line(340 + 260 * math.cos(math.radians(a)), 430 + 34 * math.sin(math.radians(a)),
                   340 + 300 * math.cos(math.radians(a)), 430 + 44 * math.sin(math.radians(a)), stroke=GOLD_DK, sw=3)
              for a in range(0, 360, 30)]]
    parts += [star_chart(110, 180, 54), telescope(), orrery(570, 270)]
    # a book stack and a lamp on the left
    parts += [shadow(110, 404, 60, 8, 0.35),
              rect(64, 380, 96, 20, r=3, fill="#d1495b", stroke=INK), rect(74, 362, 80, 18, r=3, fill=LILAC, stroke=INK),
              rect(70, 344, 86, 18, r=3, fill=GOLD, stroke=INK),
              circle(660, 80, 3, fill=PARCH), circle(40, 60, 2.5, fill=PARCH), circle(560, 40, 2.5, fill=PARCH)]
    room("observatory", parts)
    thumbnail("observatory")
