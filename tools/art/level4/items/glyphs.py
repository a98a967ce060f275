"""The symbols of the tower's three wheel locks, drawn in each lock's colour: lock 4 the eight
phases of the moon (as on the great dial's moon disc), lock 10 ten plain shapes, lock 22 the
Roman numerals I to X of the clock face. A clue shows the same glyphs, so it names its lock."""
import math

from artkit.palette import TOWER_LOCKS, TOWER_THINGS as P
from artkit.svg import circle, circle_d, d_poly, path, poly, polar, rect, star_points

R = 15  # a glyph fills about 32 × 32 around its centre


def moon(phase):
    """Phase 1 new moon … 5 full … 8 waning crescent: the lit part in the lock's light tone."""
    L = TOWER_LOCKS["4"]
    dark, lit = L.lock_dk, "#f4f1e6"
    k = (phase - 1) / 8  # 0 new, 0.5 full
    parts = [circle(0, 0, R, fill=dark, stroke=P.ink, sw=2.5)]
    if phase == 1:
        return parts + [circle(0, 0, R - 4, stroke=L.lock_lt, sw=1.5, opacity=0.6)]
    if phase == 5:
        return [circle(0, 0, R, fill=lit, stroke=P.ink, sw=2.5), circle(-4, -3, 3, fill="#d9d3c0"),
                circle(5, 5, 2, fill="#d9d3c0")]
    # the terminator is an ellipse of half-width |cos|; the lit side is right while waxing
    waxing = phase < 5
    t = math.cos(2 * math.pi * k)         # 1 new .. -1 full
    rx = abs(t) * R
    side = 1 if waxing else -1
    # the lit limb: half circle on the lit side, closed by the terminator
    sweep_limb = 1 if side == 1 else 0
    bulge = 1 if (t < 0) == (side == 1) else 0   # gibbous: terminator bulges into the dark side
    d = (f"M0,{-R} A{R},{R} 0 0,{sweep_limb} 0,{R} "
         f"A{rx:.2f},{R} 0 0,{bulge if rx > 0.01 else 0} 0,{-R} Z")
    return parts + [path(d, fill=lit), circle(0, 0, R, stroke=P.ink, sw=2.5)]


def shape(s):
    """1 circle, 2 triangle, 3 square, 4 diamond, 5 star, 6 crescent, 7 cross, 8 hexagon,
    9 heart, 10 arrow."""
    L = TOWER_LOCKS["10"]
    fill, st = L.lock, dict(stroke=P.ink, sw=2.5)
    if s == 1:
        return [circle(0, 0, 13, fill=fill, **st)]
    if s == 2:
        return [poly([(0, -14), (14, 11), (-14, 11)], fill=fill, **st)]
    if s == 3:
        return [rect(-11.5, -11.5, 23, 23, r=2, fill=fill, **st)]
    if s == 4:
        return [poly([(0, -15), (12, 0), (0, 15), (-12, 0)], fill=fill, **st)]
    if s == 5:
        return [poly(star_points(0, 1, 15, 6.5), fill=fill, **st)]
    if s == 6:
        return [path("M7.21,-12 A14,14 0 1,0 7.21,12 A12,12 0 1,1 7.21,-12 Z", fill=fill, **st)]
    if s == 7:
        return [poly([(-4.5, -14), (4.5, -14), (4.5, -4.5), (14, -4.5), (14, 4.5), (4.5, 4.5), (4.5, 14), (-4.5, 14),
                      (-4.5, 4.5), (-14, 4.5), (-14, -4.5), (-4.5, -4.5)], fill=fill, **st)]
    if s == 8:
        return [poly([polar(0, 0, 14, a) for a in range(0, 360, 60)], fill=fill, **st)]
    if s == 9:
        return [path("M0,13 C-22,-2 -10,-18 0,-7 C10,-18 22,-2 0,13 Z", fill=fill, **st)]
    return [poly([(0, -15), (13, 0), (5, 0), (5, 14), (-5, 14), (-5, 0), (-13, 0)], fill=fill, **st)]


def _bar(x, y0, y1, w=4.6):
    return rect(x - w / 2, y0, w, y1 - y0, fill=TOWER_LOCKS["22"].lock, stroke=P.ink, sw=1.8)


def _v(x, y0, y1, w=12):
    c = TOWER_LOCKS["22"].lock
    return poly([(x - w / 2 - 2.4, y0), (x - w / 2 + 2.4, y0), (x, y1 - 7), (x + w / 2 - 2.4, y0), (x + w / 2 + 2.4, y0),
                 (x + 2.6, y1), (x - 2.6, y1)], fill=c, stroke=P.ink, sw=1.8)


def _x(x, y0, y1, w=12):
    c = TOWER_LOCKS["22"].lock
    return [poly([(x - w / 2 - 2, y0), (x - w / 2 + 3, y0), (x + w / 2 + 2, y1), (x + w / 2 - 3, y1)], fill=c, stroke=P.ink, sw=1.8),
            poly([(x + w / 2 + 2, y0), (x + w / 2 - 3, y0), (x - w / 2 - 2, y1), (x - w / 2 + 3, y1)], fill=c, stroke=P.ink, sw=1.8)]


def numeral(n):
    """I to X, drawn as the clock face's serifless strokes, centred."""
    letters = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI", 7: "VII", 8: "VIII", 9: "IX", 10: "X"}[n]
    widths = {"I": 6.5, "V": 14, "X": 14}
    total = sum(widths[ch] for ch in letters) + 1.5 * (len(letters) - 1)
    scale = min(1.0, 30 / total)
    x = -total * scale / 2
    y0, y1 = -12, 12
    parts = []
    for ch in letters:
        w = widths[ch] * scale
        cx = x + w / 2
        if ch == "I":
            parts.append(_bar(cx, y0, y1, 4.6 * max(scale, 0.8)))
        elif ch == "V":
            parts.append(_v(cx, y0, y1, w - 2))
        else:
            parts.append(_x(cx, y0, y1, w - 2))
        x += w + 1.5 * scale
    # a rule above and below, as on the dial's chapter ring
    c = TOWER_LOCKS["22"].lock_dk
    return [path(f"M{-15},-15.5 L15,-15.5", stroke=c, sw=2), path("M-15,15.5 L15,15.5", stroke=c, sw=2), parts]


def glyph(lock, s):
    return {"4": moon, "10": shape, "22": numeral}[str(lock)](s)
