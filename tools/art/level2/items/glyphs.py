"""The symbols of the cabin's four wheel locks, each in its lock's own colour: compass arrows
(lock 3), signal flags (lock 7), sea signs (lock 13), digits 0–9 (lock 14). Symbol s of a lock is
what its wheels show on frame s; every clue draws its answer with these same glyphs. Each glyph
is 40 × 40, centred on the origin."""
import math

from artkit import lettering
from artkit.palette import CABIN_LOCKS
from artkit.svg import circle, ellipse, f, group, line, path, polar, poly, rect, star_points, style

COLOURS = {lock: p.tones("lock") for lock, p in CABIN_LOCKS.items()}
CREAM = "#fbf5e6"


def solid(d, lock, sw=2.5):
    """A glyph shape in the lock's colour, outlined in its dark tone outside the fill."""
    col, _, dark = COLOURS[lock]
    return [f'<path d="{d}" {style(fill=dark, stroke=dark, sw=sw * 2)}/>', f'<path d="{d}" fill="{col}"/>']


# ---------------------------------------------------------------- lock 3: compass arrows

ARROW = [(0, -18), (13, -2), (5, -2), (5, 15), (-5, 15), (-5, -2), (-13, -2)]


def arrow(s):
    """Symbol 1 points north (up), 2 east, 3 south, 4 west."""
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ARROW) + " Z"
    _, light, dark = COLOURS["3"]
    return group([solid(d, "3"), path("M-2,-12 L-8,-4.5", stroke=light, sw=2.2), circle(0, 9, 2.6, fill=dark)],
                 transform=f"rotate({90 * (s - 1)})")


# ---------------------------------------------------------------- lock 7: signal flags


def flag(s):
    """Ten two-tone flags on a short staff: the lock's red and cream in ten patterns."""
    col, light, dark = COLOURS["7"]
    x0, y0, w, h = -13, -13, 30, 24
    cells = {
        1: [rect(x0, y0, w, h, fill=col)],
        2: [rect(x0, y0, w / 2, h, fill=col)],
        3: [rect(x0, y0, w, h / 2, fill=col)],
        4: [rect(x0, y0 + h / 2 - 4, w, 8, fill=col), rect(x0 + w / 2 - 4, y0, 8, h, fill=col)],
        5: [path(f"M{x0},{y0} L{x0 + w},{y0 + h} M{x0 + w},{y0} L{x0},{y0 + h}", stroke=col, sw=7)],
        6: [rect(x0, y0, w, h, fill=col), rect(x0 + 8, y0 + 6, w - 16, h - 12, fill=CREAM)],
        7: [rect(x0, y0 + h / 5 * k, w, h / 5, fill=col) for k in (0, 2, 4)],
        8: [rect(x0 + w / 5 * k, y0, w / 5, h, fill=col) for k in (0, 2, 4)],
        9: [poly([(x0, y0), (x0 + w, y0), (x0, y0 + h)], fill=col)],
        10: [rect(x0, y0, w / 2, h / 2, fill=col), rect(x0 + w / 2, y0 + h / 2, w / 2, h / 2, fill=col)],
    }[s]
    return [rect(x0 - 5, y0 - 3, 3.5, 34, r=1.5, fill=dark),
            circle(x0 - 3.2, y0 - 4, 2.6, fill=dark),
            rect(x0, y0, w, h, fill=CREAM),
            cells,
            rect(x0, y0, w, h, stroke=dark, sw=2.5)]


# ---------------------------------------------------------------- lock 13: sea signs


def sea_sign(s):
    """1 anchor, 2 fish, 3 star, 4 moon, 5 sun, 6 shell, 7 ship's wheel, 8 wave, 9 bell, 10 lighthouse."""
    col, light, dark = COLOURS["13"]
    if s == 1:
        d = ("M-2.5,-12 L2.5,-12 L2.5,9 Q11,7 13,-1 L17,2 Q14,15 0,16 Q-14,15 -17,2 L-13,-1 Q-11,7 -2.5,9 Z "
             "M-9,-9 L9,-9 L9,-5 L-9,-5 Z")
        return [solid(d, "13"), circle(0, -15, 4.5, fill="none", stroke=dark, sw=3.5), circle(0, -15, 4.5, fill="none",
                                                                                               stroke=col, sw=1.5)]
    if s == 2:
        d = "M-14,0 Q-4,-12 8,-2 L17,-10 L15,0 L17,10 L8,2 Q-4,12 -14,0 Z"
        return [solid(d, "13"), circle(-7, -1.5, 2, fill=dark), path("M-1,-5 Q2,0 -1,5", stroke=light, sw=2)]
    if s == 3:
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in star_points(0, 1, 18, 7.5)) + " Z"
        return [solid(d, "13"), path("M-2,-8 L0,-12", stroke=light, sw=2)]
    if s == 4:
        d = "M4,-16 A16,16 0 1,0 15,9 A12,12 0 1,1 4,-16 Z"
        return [solid(d, "13"), path("M-10,-8 Q-13,-2 -12,4", stroke=light, sw=2)]
    if s == 5:
        rays = [poly([polar(0, 0, 11, a - 12), polar(0, 0, 18, a), polar(0, 0, 11, a + 12)], fill=col, stroke=dark, sw=2)
                for a in range(0, 360, 45)]
        return [rays, solid("M9,0 A9,9 0 1,0 -9,0 A9,9 0 1,0 9,0 Z", "13"), path("M-4,-4 Q-2,-6 1,-6", stroke=light, sw=2)]
    if s == 6:
        d = "M0,14 L-16,-2 Q-14,-15 0,-16 Q14,-15 16,-2 Z"
        ribs = [line(0, 12, *polar(0, 12, 24, a), stroke=dark, sw=2) for a in (-150, -125, -100, -80, -55, -30)]
        return [solid(d, "13"), ribs, rect(-5, 11, 10, 5, r=2, fill=col, stroke=dark, sw=2)]
    if s == 7:
        spokes = [line(*polar(0, 0, 6, a), *polar(0, 0, 18, a), stroke=dark, sw=5) for a in range(0, 360, 45)]
        spokes2 = [line(*polar(0, 0, 6, a), *polar(0, 0, 17, a), stroke=col, sw=2.2) for a in range(0, 360, 45)]
        return [spokes, spokes2, circle(0, 0, 11, fill="none", stroke=dark, sw=6), circle(0, 0, 11, fill="none", stroke=col,
                                                                                              sw=2.5),
                circle(0, 0, 4.5, fill=col, stroke=dark, sw=2)]
    if s == 8:
        d = "M-18,4 Q-12,-6 -6,2 Q0,10 6,2 Q12,-6 18,4 L18,12 Q12,4 6,10 Q0,18 -6,10 Q-12,2 -18,12 Z"
        return [solid(d, "13"), path("M-16,-4 Q-10,-12 -4,-6", stroke=col, sw=3)]
    if s == 9:
        d = "M-3,-15 L3,-15 L3,-12 Q12,-10 12,4 L16,10 L-16,10 L-12,4 Q-12,-10 -3,-12 Z"
        return [solid(d, "13"), circle(0, 14, 3.5, fill=col, stroke=dark, sw=2), path("M-6,-6 Q-8,0 -7,5", stroke=light, sw=2)]
    d = "M-6,14 L-4,-8 L4,-8 L6,14 Z M-7,-8 L7,-8 L5,-13 L-5,-13 Z"
    return [poly([(4, -12), (18, -17), (18, -6)], fill=light, opacity=0.8), solid(d, "13"),
            rect(-4.5, -1, 9, 3, fill=CREAM), rect(-5, 6, 10, 3, fill=CREAM), circle(0, -15, 2.5, fill=dark)]


# ---------------------------------------------------------------- lock 14: digits


def digit(s):
    """Symbol s is the digit s − 1 (0 … 9), as a combination dial reads."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    tt = lettering.font("DejaVuSans-Bold")
    glyphs, cmap, hmtx = tt.getGlyphSet(), tt.getBestCmap(), tt["hmtx"]
    size = 36
    scale = size / tt["head"].unitsPerEm
    name = cmap[ord(str(s - 1))]
    adv = hmtx[name][0] * scale
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.1f}")
    glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, -adv / 2, size * 0.365)))
    return solid(pen.getCommands(), "14", sw=2.4)


DRAW = {"3": arrow, "7": flag, "13": sea_sign, "14": digit}


def glyph(lock, s):
    return DRAW[str(lock)](s)
