"""The symbols of level three's eight locks, drawn light on the night-dark drum of a wheel,
40 × 40 about the origin. Every clue draws the same glyphs (symbols(lock, s)), so a wheel and
its clue read alike:

    lock 1   digits 1 … 9, 0            lock 9   moon phases, new to waning crescent
    lock 4   compass points N E S W     lock 13  the zodiac, Aries to Pisces
    lock 5   a lamp, off and on         lock 15  Roman numerals I … X
    lock 7   Greek letters α … θ        lock 24  sun, moon, star, comet, ringed planet
"""
import math

from artkit.lettering import outline
from artkit.svg import circle, ellipse, line, path, poly, star_points

from ..room import P, lock_colours

DIGITS = "1234567890"
COMPASS = "NESW"
GREEK = "αβγδεζηθ"
ZODIAC = "".join(chr(c) for c in range(0x2648, 0x2654))
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]
NIGHT = "#120f26"


def letters(text, size, colour, dark, font="DejaVuSans-Bold", dy=0.36):
    d = outline(text, size, 0, size * dy, font, align="center")
    return [path(d, fill=dark, stroke=dark, sw=3.2), path(d, fill=colour)]


def lamp(on, col, light, dark):
    if not on:
        return [circle(0, 0, 12, fill="#2c2846", stroke="#6b6690", sw=2.5), circle(-4, -4, 3, fill="#4a4568")]
    rays = [line(16 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a)), 20 * math.cos(math.radians(a)),
                 20 * math.sin(math.radians(a)), stroke=P.star, sw=2.5) for a in range(0, 360, 45)]
    return [rays, circle(0, 0, 13, fill=P.star, stroke=dark, sw=2.5), circle(0, 0, 8, fill="#ffffff", opacity=0.7)]


def moon(phase, col, light, dark, r=15):
    """phase 1 new … 5 full … 8 waning crescent: the lit part in pale gold, the rest dark."""
    lit, shade = "#fff1b8", "#2c2846"
    parts = [circle(0, 0, r, fill=shade, stroke=light, sw=2.5)]
    k = {1: None, 2: (1, -0.55), 3: (1, 0), 4: (1, 0.55), 5: "full", 6: (-1, 0.55), 7: (-1, 0), 8: (-1, -0.55)}[phase]
    if k == "full":
        parts.append(circle(0, 0, r - 1.2, fill=lit))
    elif k:
        side, bulge = k  # side 1: the right half lit (waxing)
        rr = r - 1.2
        ex = abs(bulge) * rr
        # outer half-circle on the lit side, then back along the terminator (an ellipse half)
        sweep_outer = 1 if side > 0 else 0
        sweep_term = (0 if bulge < 0 else 1) if side > 0 else (1 if bulge < 0 else 0)
        d = (f"M0,{-rr} A{rr},{rr} 0 0,{sweep_outer} 0,{rr} "
             f"A{ex if ex > 0.1 else 0.1},{rr} 0 0,{sweep_term} 0,{-rr} Z")
        parts.append(path(d, fill=lit))
    parts.append(circle(0, 0, r, stroke=light, sw=2.5))
    return parts


def sky_sign(s, col, light, dark):
    if s == 1:  # sun
        rays = [line(11 * math.cos(math.radians(a)), 11 * math.sin(math.radians(a)), 17 * math.cos(math.radians(a)),
                     17 * math.sin(math.radians(a)), stroke=light, sw=3.5) for a in range(0, 360, 45)]
        return [rays, circle(0, 0, 9, fill=light, stroke=dark, sw=2)]
    if s == 2:  # crescent moon
        return [path("M4,-16 A16,16 0 1,0 4,16 A12,12 0 1,1 4,-16 Z", fill=light, stroke=dark, sw=2)]
    if s == 3:  # star
        return [poly(star_points(0, 1, 17, 7.5), fill=light, stroke=dark, sw=2)]
    if s == 4:  # comet: a head and a tail sweeping down-left
        return [path("M-17,15 Q-6,2 4,-4 L9,3 Q-2,8 -17,15 Z", fill=light, opacity=0.8),
                path("M-15,8 Q-6,-2 2,-8", stroke=light, sw=2.5), path("M-8,17 Q2,6 9,0", stroke=light, sw=2),
                circle(8, -6, 7, fill=light, stroke=dark, sw=2)]
    return [ellipse(0, 0, 18, 6, stroke=dark, sw=5), circle(0, 0, 10, fill=light, stroke=dark, sw=2),  # ringed planet
            path("M-18,0 A18,6 0 0,0 18,0", stroke=light, sw=3), path("M-18,0 A18,6 0 0,0 18,0", stroke=dark, sw=1)]


def compass_point(s, col, light, dark):
    """The letter of a compass point with an arrowhead on the side it names."""
    a = [-90, 0, 90, 180][s - 1]
    ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
    tip, base, half = 19, 11, 6
    tri = [(ux * tip, uy * tip), (ux * base - uy * half, uy * base + ux * half), (ux * base + uy * half, uy * base - ux * half)]
    shift = 3
    text = letters(COMPASS[s - 1], 19, light, dark)
    from artkit.svg import group
    return [poly(tri, fill=light, stroke=dark, sw=1.5), group(text, transform=f"translate({-ux * shift:.1f},{-uy * shift:.1f})")]


def symbol(lock, s):
    """The parts of symbol s (from 1) of lock `lock`."""
    lock = str(lock)
    col, light, dark = lock_colours(lock)
    if lock == "1":
        return letters(DIGITS[s - 1], 28, light, dark)
    if lock == "4":
        return compass_point(s, col, light, dark)
    if lock == "5":
        return lamp(s == 2, col, light, dark)
    if lock == "7":
        return letters(GREEK[s - 1], 28, light, dark, dy=0.3)
    if lock == "9":
        return moon(s, col, light, dark)
    if lock == "13":
        return letters(ZODIAC[s - 1], 27, light, dark, font="DejaVuSans-Bold", dy=0.36)
    if lock == "15":
        text = ROMAN[s - 1]
        return letters(text, 24 if len(text) < 3 else 18 if len(text) < 4 else 14, light, dark, font="DejaVuSans-Bold")
    if lock == "24":
        return sky_sign(s, col, light, dark)
    raise ValueError(f"no glyphs for lock {lock}")
