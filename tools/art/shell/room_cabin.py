"""Level 2, The Captain's Cabin: portholes, a ship's wheel, a desk with a chart and a lantern.
Palette: navy, deep navy, brass, cream, red, deep red."""
import math

from artkit.palette import CABIN as R
from artkit.palette import STUDIO as S
from artkit.svg import circle, ellipse, line, path, poly, rect, shadow, star

from .room_kit import floor_tiles, room, thumbnail


def porthole(cx, cy, r):
    hw = (r * r - 16) ** 0.5 - 0.5
    return [
        circle(cx, cy, r + 14, fill=R.brass, stroke=S.ink),
        circle(cx, cy, r + 5, fill=R.brass_dk, stroke=S.ink, sw=2),
        circle(cx, cy, r, fill=R.cream),
        path(f"M{cx - hw},{cy + 4} Q{cx - r / 2},{cy - 6} {cx},{cy + 4} Q{cx + r / 2},{cy + 14} {cx + hw},{cy + 4} "
             f"A{r},{r} 0 0,1 {cx - hw},{cy + 4} Z", fill=R.sea),
        path(f"M{cx - r * 0.6},{cy + 20} Q{cx - r * 0.4},{cy + 14} {cx - r * 0.2},{cy + 20}", stroke=R.cream, sw=3),
        path(f"M{cx + r * 0.1},{cy + 30} Q{cx + r * 0.3},{cy + 24} {cx + r * 0.5},{cy + 30}", stroke=R.cream, sw=3),
        circle(cx + r * 0.45, cy - r * 0.4, 9, fill="#ffd166", stroke=S.ink, sw=2),
        path(f"M{cx - r * 0.5},{cy - r * 0.3} Q{cx - r * 0.3},{cy - r * 0.55} {cx},{cy - r * 0.5}", stroke="#ffffff", sw=4,
             opacity=0.7),
        circle(cx, cy, r, stroke=S.ink),
        [circle(cx + (r + 10) * c, cy + (r + 10) * s, 2.6, fill=S.ink) for c, s in
         ((1, 0), (-1, 0), (0, 1), (0, -1), (0.707, 0.707), (-0.707, 0.707), (0.707, -0.707), (-0.707, -0.707))],
    ]


def wheel(cx, cy, r):
    spokes = []
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        c, s = math.cos(a), math.sin(a)
        spokes.append(line(cx + 14 * c, cy + 14 * s, cx + (r + 26) * c, cy + (r + 26) * s, stroke=S.ink, sw=11))
        spokes.append(line(cx + 14 * c, cy + 14 * s, cx + (r + 26) * c, cy + (r + 26) * s, stroke=R.red_dk, sw=6))
        spokes.append(circle(cx + (r + 26) * c, cy + (r + 26) * s, 7, fill=R.red, stroke=S.ink, sw=2.5))
    return [spokes,
            circle(cx, cy, r, stroke=S.ink, sw=17), circle(cx, cy, r, stroke=R.red_dk, sw=11),
            circle(cx, cy, r, stroke=R.red, sw=4),
            circle(cx, cy, 20, fill=R.brass, stroke=S.ink), circle(cx, cy, 7, fill=R.brass_dk, stroke=S.ink, sw=2)]


def life_ring(cx, cy, r):
    bands = []
    for k in range(4):
        a = math.radians(45 + k * 90)
        c, s = math.cos(a), math.sin(a)
        bands.append(line(cx + (r * 0.5) * c, cy + (r * 0.5) * s, cx + r * c, cy + r * s, stroke=R.red, sw=14))
    return [path(f"M{cx},{cy - r - 16} L{cx - r * 0.7},{cy - r * 0.6}", stroke=R.cream_dk, sw=3),
            circle(cx, cy, r * 0.75, stroke=S.ink, sw=r * 0.5 + 6), circle(cx, cy, r * 0.75, stroke=R.cream, sw=r * 0.5),
            bands, circle(cx, cy, r * 0.5, stroke=S.ink), circle(cx, cy, r, stroke=S.ink)]


def lantern(cx, top, chain=0):
    parts = []
    if chain:
        parts.append(line(cx, top - chain, cx, top, stroke=R.brass_dk, sw=3))
    parts += [circle(cx, top + 34, 56, fill="#ffd166", opacity=0.12), circle(cx, top + 34, 32, fill="#ffd166", opacity=0.2),
              path(f"M{cx - 10},{top} L{cx + 10},{top} L{cx + 16},{top + 12} L{cx - 16},{top + 12} Z", fill=R.brass, stroke=S.ink),
              rect(cx - 16, top + 12, 32, 40, r=4, fill="#ffe199", stroke=S.ink),
              line(cx, top + 12, cx, top + 52, stroke=R.brass_dk, sw=3),
              path(f"M{cx - 4},{top + 40} Q{cx},{top + 24} {cx + 4},{top + 40} Z", fill="#f08a3c"),
              rect(cx - 19, top + 50, 38, 8, r=3, fill=R.brass, stroke=S.ink)]
    return parts


def desk():
    parts = [shadow(350, 414, 190, 14, 0.35),
             rect(170, 300, 360, 22, r=4, fill=R.red, stroke=S.ink),
             rect(184, 322, 332, 86, fill=R.red_dk, stroke=S.ink),
             [rect(x, 334, 92, 28, r=3, fill=R.red, stroke=S.ink, sw=2.5) for x in (198, 304, 410)],
             [circle(x + 46, 348, 4, fill=R.brass, stroke=S.ink, sw=2) for x in (198, 304, 410)],
             [rect(x, 372, 92, 28, r=3, fill=R.red, stroke=S.ink, sw=2.5) for x in (198, 410)],
             [circle(x + 46, 386, 4, fill=R.brass, stroke=S.ink, sw=2) for x in (198, 410)],
             # the chart, unrolled
             path("M230,300 L236,278 L400,272 L396,296 Z", fill=R.cream, stroke=S.ink),
             path("M262,290 Q290,278 312,288 T360,282", stroke=R.red, sw=2.5),
             path("M350,285 l6,-6 m-6,0 l6,6", stroke=R.red, sw=2.5),
             ellipse(232, 290, 8, 13, fill=R.cream_dk, stroke=S.ink, sw=2.5),
             # compass and quill
             circle(440, 292, 14, fill=R.brass, stroke=S.ink), circle(440, 292, 9, fill=R.cream, stroke=S.ink, sw=2),
             poly([(440, 284), (443, 292), (440, 300), (437, 292)], fill=R.red),
             path("M470,300 Q486,262 510,244 Q500,270 476,298 Z", fill=R.cream, stroke=S.ink, sw=2.5),
             lantern(500, 250)]
    return parts


def build(art):
    parts = [rect(0, 0, 800, 480, fill=R.navy)]
    parts += [line(x, 0, x, 360, stroke=R.navy_ln, sw=4) for x in range(30, 800, 60)]
    parts += [rect(0, 0, 800, 44, fill=R.navy_dk, stroke=S.ink),
              [rect(x, 0, 30, 52, fill="#15203b", stroke=S.ink) for x in (80, 330, 580)],
              rect(0, 244, 800, 10, fill=R.brass, stroke=S.ink),
              rect(0, 254, 800, 106, fill="#253b66"),
              [rect(x, 268, 92, 78, r=5, stroke=R.navy_ln, sw=4) for x in range(14, 800, 110)],
              rect(0, 356, 800, 10, fill=R.navy_dk, stroke=S.ink)]
    parts += floor_tiles(364, 350, 120, [364, 392, 430, 480], ["#3a3148", "#332b40"], step=90, stroke="#241d2e")
    parts += [path("M150,470 L210,378 L490,378 L550,470 Z", fill=R.red, stroke=S.ink),
              path("M170,462 L222,386 L478,386 L530,462 Z", stroke=R.cream, sw=3),
              star(350, 424, 18, fill=R.cream, stroke=S.ink, sw=2.5)]
    parts += [porthole(130, 150, 50), porthole(570, 150, 50), wheel(350, 150, 58), life_ring(690, 170, 40)]
    parts += [lantern(474, 66, 24), desk()]
    # a rope coil and a sea chest at the sides
    parts += [shadow(86, 420, 70, 10), rect(30, 352, 112, 66, r=6, fill=R.red_dk, stroke=S.ink),
              path("M30,370 Q86,340 142,370", fill=R.red, stroke=S.ink), rect(30, 366, 112, 8, fill=R.brass, stroke=S.ink),
              rect(78, 374, 16, 18, r=3, fill=R.brass, stroke=S.ink, sw=2.5),
              shadow(640, 424, 56, 9), ellipse(640, 408, 48, 16, fill="#d8c28e", stroke=S.ink),
              ellipse(640, 402, 36, 11, stroke="#a8904f", sw=3), ellipse(640, 400, 20, 6, stroke="#a8904f", sw=3)]
    room("cabin", parts)
    thumbnail("cabin")
