"""Level 3, The Observatory: a dome open to the stars, a great telescope, a star chart and an
orrery. Palette: midnight, dusk violet, violet, lilac, gold, dark gold, parchment."""
import math

from artkit.palette import OBSERVATORY as R
from artkit.palette import STUDIO as S
from artkit.svg import circle, ellipse, group, line, path, rect, shadow, star

from .room_kit import room, thumbnail


def sky_stars():
    pts = [(306, 40), (332, 84), (380, 60), (356, 130), (320, 170), (394, 196), (340, 226), (372, 20),
           (388, 118), (312, 118)]
    return [circle(x, y, 2.2, fill=R.parchment) for x, y in pts] + \
        [star(348, 58, 8, fill=R.gold, sw=2), star(316, 210, 6, fill=R.gold, sw=2), star(384, 160, 5, fill=R.parchment, sw=1.5)]


def dome():
    parts = [rect(0, 0, 800, 480, fill=R.violet),
             path("M-60,260 Q-60,-120 350,-130 Q760,-120 760,260 Z", fill=R.dusk, stroke=S.ink, sw=4)]
    for dx in (-300, -200, -100, 100, 200, 300):  # ribs
        parts.append(path(f"M{350 + dx * 1.37},260 Q{350 + dx * 1.1},-40 350,-130", stroke="#3b2f6a", sw=6))
    parts += [path("M290,260 L290,0 L410,0 L410,260 Z", fill=R.midnight, stroke=S.ink),
              sky_stars(),
              path("M282,0 L282,262 M418,0 L418,262", stroke=R.gold_dk, sw=6),
              path("M800,260 L760,260 Q770,120 800,60 Z", fill=R.dusk)]
    return parts


def star_chart(cx, cy, r):
    pts = [(-30, -20), (-8, -34), (14, -16), (30, -28), (10, 12), (-20, 22), (24, 26)]
    lines = [(0, 1), (1, 2), (2, 3), (2, 4), (4, 5), (4, 6)]
    return [circle(cx, cy, r + 10, fill=R.gold, stroke=S.ink), circle(cx, cy, r, fill="#1e1a44", stroke=S.ink),
            circle(cx, cy, r * 0.62, stroke=R.lilac, sw=2),
            [line(cx + pts[a][0], cy + pts[a][1], cx + pts[b][0], cy + pts[b][1], stroke=R.parchment, sw=2, opacity=0.7)
             for a, b in lines],
            [circle(cx + x, cy + y, 3.2, fill=R.gold) for x, y in pts],
            [line(cx + (r + 2) * math.cos(math.radians(a)), cy + (r + 2) * math.sin(math.radians(a)),
                  cx + (r + 8) * math.cos(math.radians(a)), cy + (r + 8) * math.sin(math.radians(a)), stroke=S.ink, sw=2)
             for a in range(0, 360, 30)]]


def telescope():
    tube = group([
        rect(-18, -26, 250, 52, r=8, fill=R.gold, stroke=S.ink),
        rect(-18, -26, 250, 18, r=8, fill="#f0cf7a"),
        rect(-18, -26, 250, 52, r=8, stroke=S.ink),
        rect(228, -34, 34, 68, r=6, fill=R.gold_dk, stroke=S.ink),
        rect(-44, -16, 30, 32, r=4, fill=R.gold_dk, stroke=S.ink),
        rect(-62, -8, 20, 16, r=3, fill=S.ink),
        [rect(x, -29, 12, 58, r=3, fill=R.gold_dk, stroke=S.ink, sw=2.5) for x in (40, 150)],
        rect(70, -44, 60, 16, r=5, fill=R.gold, stroke=S.ink),
    ], transform="translate(300,300) rotate(-58)")
    return [shadow(312, 404, 90, 12, 0.35),
            line(312, 300, 250, 400, stroke=S.ink, sw=12), line(312, 300, 250, 400, stroke=R.gold_dk, sw=6),
            line(312, 300, 374, 400, stroke=S.ink, sw=12), line(312, 300, 374, 400, stroke=R.gold_dk, sw=6),
            line(312, 300, 312, 404, stroke=S.ink, sw=12), line(312, 300, 312, 404, stroke=R.gold_dk, sw=6),
            tube,
            circle(300, 300, 20, fill=R.gold, stroke=S.ink), circle(300, 300, 8, fill=R.gold_dk, stroke=S.ink, sw=2)]


def orrery(cx, cy):
    return [shadow(cx, cy + 122, 80, 10, 0.35),
            rect(cx - 70, cy + 70, 140, 16, r=4, fill=R.lilac, stroke=S.ink),
            rect(cx - 58, cy + 86, 12, 36, fill=R.violet, stroke=S.ink), rect(cx + 46, cy + 86, 12, 36, fill=R.violet, stroke=S.ink),
            rect(cx - 6, cy + 10, 12, 62, fill=R.gold_dk, stroke=S.ink),
            ellipse(cx, cy, 70, 20, stroke=S.ink, sw=7), ellipse(cx, cy, 70, 20, stroke=R.gold, sw=3),
            ellipse(cx, cy, 44, 13, stroke=S.ink, sw=7), ellipse(cx, cy, 44, 13, stroke=R.gold, sw=3),
            circle(cx, cy, 16, fill="#ffd166", stroke=S.ink),
            circle(cx + 44, cy + 2, 7, fill="#d1495b", stroke=S.ink, sw=2.5),
            circle(cx - 64, cy - 8, 10, fill="#6fb0d8", stroke=S.ink, sw=2.5),
            circle(cx + 58, cy + 12, 5, fill=R.parchment, stroke=S.ink, sw=2)]


def build(art):
    parts = [dome(),
             rect(0, 256, 800, 10, fill=R.gold, stroke=S.ink),
             rect(0, 266, 800, 110, fill=R.violet),
             [rect(x, 280, 86, 80, r=6, stroke="#5b4290", sw=4) for x in range(12, 800, 104)],
             rect(0, 370, 800, 110, fill="#33265a"),
             path("M0,372 L800,372", stroke=S.ink, sw=4),
             ellipse(340, 430, 300, 44, fill=R.dusk, stroke=S.ink),
             ellipse(340, 430, 260, 34, stroke=R.gold, sw=3),
             [line(340 + 260 * math.cos(math.radians(a)), 430 + 34 * math.sin(math.radians(a)),
                   340 + 300 * math.cos(math.radians(a)), 430 + 44 * math.sin(math.radians(a)), stroke=R.gold_dk, sw=3)
              for a in range(0, 360, 30)]]
    parts += [star_chart(110, 180, 54), telescope(), orrery(570, 270)]
    # a book stack and a lamp on the left
    parts += [shadow(110, 404, 60, 8, 0.35),
              rect(64, 380, 96, 20, r=3, fill="#d1495b", stroke=S.ink), rect(74, 362, 80, 18, r=3, fill=R.lilac, stroke=S.ink),
              rect(70, 344, 86, 18, r=3, fill=R.gold, stroke=S.ink),
              circle(660, 80, 3, fill=R.parchment), circle(40, 60, 2.5, fill=R.parchment), circle(560, 40, 2.5, fill=R.parchment)]
    room("observatory", parts)
    thumbnail("observatory")
