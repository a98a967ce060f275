"""The glyphs L1Glyph<lock>_<s> and the wheels L1Wheel<lock> of the cabin's four locks. A wheel is
a brass-framed drum in its lock's colour whose window shows symbol f on frame f (frame W shows
symbol 1 again); each step rolls the drum, the old symbol sliding out of the window and the new
one in (a small self-playing clip, 0.2 s)."""
from artkit.palette import CABIN_THINGS as P
from artkit.svg import circle, path, poly, rect, rounded_top
from artkit.wheels import badge_symbols, wheel_symbols

from .glyphs import COLOURS, glyph

WHEEL_BOX = (-31, -35, 62, 70)
WINDOW = (-20, -24, 40, 46)
DRUM = "#fbf5e6"


def wheel_body(lock):
    col, light, dark = COLOURS[lock]
    wx, wy, ww, wh = WINDOW
    return [
        rect(-29, -31, 58, 64, r=11, fill=P.ink, opacity=0.35),
        rect(-29, -33, 58, 64, r=11, fill=P.brass, stroke=P.ink, sw=3),
        rect(-25, -29, 50, 56, r=8, fill=col, stroke=dark, sw=2),
        path(rounded_top(-23, -27, 46, 22, 7), fill=light, opacity=0.5),
        [circle(x, y, 2, fill=P.brass_dk) for x in (-25, 25) for y in (-29, 27)],
        rect(wx, wy, ww, wh, r=6, fill=DRUM, stroke=P.ink, sw=2.5),
    ]


def wheel_cover(lock):
    """The drum's curve over the glyph, the reading marks and the tap hint below."""
    col, light, dark = COLOURS[lock]
    wx, wy, ww, wh = WINDOW
    return [
        rect(wx + 1.5, wy + 1.5, ww - 3, 7, r=4, fill=P.ink, opacity=0.16),
        rect(wx + 1.5, wy + wh - 8.5, ww - 3, 7, r=4, fill=P.ink, opacity=0.16),
        path(f"M{wx + 5},{wy + 12} L{wx + 5},{wy + wh - 12}", stroke="#ffffff", sw=2, opacity=0.5),
        poly([(-31, -4), (-24, 0), (-31, 4)], fill=P.brass_lt, stroke=P.ink, sw=1.2),
        poly([(31, -4), (24, 0), (31, 4)], fill=P.brass_lt, stroke=P.ink, sw=1.2),
        rect(wx, wy, ww, wh, r=6, stroke=P.ink, sw=2.5),
        poly([(-5, 25), (5, 25), (0, 29)], fill=light, stroke=dark, sw=1.2),
    ]


def build(art):
    return {**wheel_symbols(art, "level2/locks", glyph, wheel_body, wheel_cover, WHEEL_BOX, WINDOW,
                            roll=44, glyph_y=-1, scale=0.84),
            **badge_symbols(art, "level2/locks", lambda lock: COLOURS[lock])}
