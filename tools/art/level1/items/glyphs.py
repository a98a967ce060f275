"""The symbols of the five combination locks, each set in its lock's own colour: shapes (lock 5),
dice faces (9), Roman numerals (19), digits (20), arrows (27). Each glyph is 40 × 40, centred."""
from artkit import lettering
from artkit.palette import CONSERVATORY_LOCKS
from artkit.svg import circle, f, group, path, rect, star_points, style

# lock → (colour, light, dark)
COLOURS = {int(lock): p.tones("lock") for lock, p in CONSERVATORY_LOCKS.items()}
PIP = "#fbf5e6"


def solid(d, lock, sw=2.5):
    """A glyph shape: the lock's colour with an outline of its dark tone, drawn outside the fill."""
    col, _, dark = COLOURS[lock]
    return [f'<path d="{d}" {style(fill=dark, stroke=dark, sw=sw * 2)}/>', f'<path d="{d}" fill="{col}"/>']


def shape(s):
    ds = {
        1: "M16,0 A16,16 0 1,0 -16,0 A16,16 0 1,0 16,0 Z",
        2: "M0,-16 L17,14 L-17,14 Z",
        3: "M-14,-14 L14,-14 L14,14 L-14,14 Z",
        4: "M" + " L".join(f"{f(x)},{f(y)}" for x, y in star_points(0, 1.5, 18, 7.6)) + " Z",
        5: "M0,15 C-20,2 -18,-15 -8,-15 C-4,-15 -1,-12 0,-8 C1,-12 4,-15 8,-15 C18,-15 20,2 0,15 Z",
        6: "M3,-16 A16,16 0 1,0 15,8 A12.5,12.5 0 1,1 3,-16 Z",
    }
    _, light, _ = COLOURS[5]
    shine = {1: "M-9,-8 Q-5,-12 0,-12", 2: "M-4,-7 L-8,1", 3: "M-9,-9 L-2,-9", 4: "M-2,-9 L0,-13",
             5: "M-12,-6 Q-11,-11 -7,-11", 6: "M-9,-9 Q-12,-4 -11,2"}[s]
    return [solid(ds[s], 5), path(shine, stroke=light, sw=2.5)]


PIPS = {1: [(0, 0)], 2: [(-7, -7), (7, 7)], 3: [(-8, -8), (0, 0), (8, 8)],
        4: [(-7, -7), (7, -7), (-7, 7), (7, 7)], 5: [(-8, -8), (8, -8), (0, 0), (-8, 8), (8, 8)]}


def die(s):
    col, light, dark = COLOURS[9]
    return [rect(-16, -16, 32, 32, r=7, fill=col, stroke=dark, sw=2.5),
            path("M-11,-13 L9,-13", stroke=light, sw=2.2),
            [circle(x, y, 3.6, fill=PIP, stroke=dark, sw=1.2) for x, y in PIPS[s]]]


# Roman letters as serif outlines, 30 high; x from 0
LETTER_I = ([(0, 0), (11, 0), (11, 3.5), (8, 3.5), (8, 26.5), (11, 26.5), (11, 30), (0, 30), (0, 26.5),
             (3, 26.5), (3, 3.5), (0, 3.5)], 11)
LETTER_V = ([(0, 0), (9, 0), (9, 3.2), (7, 3.2), (11.5, 21), (16, 3.2), (14, 3.2), (14, 0), (23, 0),
             (23, 3.2), (21, 3.2), (14, 30), (9, 30), (2, 3.2), (0, 3.2)], 23)
ROMAN = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI", 7: "VII"}


def numeral(s):
    gap = 1.6
    d, x = [], 0.0
    for ch in ROMAN[s]:
        pts_, w = LETTER_I if ch == "I" else LETTER_V
        d.append("M" + " L".join(f"{f(px + x)},{f(py)}" for px, py in pts_) + " Z")
        x += w + gap
    width = x - gap
    sx = min(1.0, 36 / width)
    body = solid(" ".join(d), 19, sw=2.2)
    return group(body, transform=f"scale({f(sx)},1) translate({f(-width / 2)},-15)")


def digit(s):
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    tt = lettering.font("DejaVuSans-Bold")
    glyphs, cmap, hmtx = tt.getGlyphSet(), tt.getBestCmap(), tt["hmtx"]
    size = 36
    scale = size / tt["head"].unitsPerEm
    ch = "0" if s == 10 else str(s)
    name = cmap[ord(ch)]
    adv = hmtx[name][0] * scale
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.1f}")
    # digits sit on the baseline with cap height ~0.73 em: centre them
    glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, -adv / 2, size * 0.365)))
    return solid(pen.getCommands(), 20, sw=2.4)


ARROW = [(0, -18), (14, -3), (5.5, -3), (5.5, 16), (-5.5, 16), (-5.5, -3), (-14, -3)]


def arrow(s):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ARROW) + " Z"
    _, light, _ = COLOURS[27]
    return group([solid(d, 27), path("M-2.5,-12 L-8,-5.5", stroke=light, sw=2.2)],
                 transform=f"rotate({45 * (s - 1)})")


DRAW = {5: shape, 9: die, 19: numeral, 20: digit, 27: arrow}


def glyph(lock, s):
    return DRAW[int(lock)](s)

