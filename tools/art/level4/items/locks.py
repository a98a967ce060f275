"""The glyph symbols L3Glyph<lock>_<s> and the wheels L3Wheel<lock> of the three wheel locks: a
brass-rimmed drum in the lock's colour whose window shows symbol f on frame f (frame W shows
symbol 1 again). Every step rolls the drum: a small self-playing clip slides the old symbol out
of the window and the new one in."""
from artkit.palette import TOWER_LOCKS, TOWER_THINGS as P
from artkit.svg import circle, line, path, poly, rect, rounded_top
from artkit.wheels import badge_symbols, wheel_symbols

from .glyphs import glyph

WHEEL_BOX = (-30, -34, 60, 68)
WINDOW = (-20, -24, 40, 46)
DRUM = "#f7f1e1"


def wheel_body(lock):
    L = TOWER_LOCKS[lock]
    wx, wy, ww, wh = WINDOW
    knurls = [line(sx * 27.5, y, sx * 24.5, y, stroke=L.lock_dk, sw=1.6) for sx in (-1, 1) for y in range(-20, 22, 6)]
    return [rect(-27.5, -29.5, 55, 62, r=11, fill=L.lock_dk),
            rect(-27.5, -31.5, 55, 61, r=11, fill=L.lock, stroke=P.ink, sw=3),
            path(rounded_top(-24, -28, 48, 24, 8), fill=L.lock_lt, opacity=0.5),
            knurls,
            rect(wx - 2, wy - 2, ww + 4, wh + 4, r=8, fill=P.brass, stroke=P.ink, sw=2),
            rect(wx, wy, ww, wh, r=6, fill=DRUM, stroke=P.ink, sw=2.5)]


def wheel_cover(lock):
    """The drum's curve over the glyph and the tap hint below the window."""
    L = TOWER_LOCKS[lock]
    wx, wy, ww, wh = WINDOW
    return [rect(wx + 1.5, wy + 1.5, ww - 3, 7, r=4, fill=P.ink, opacity=0.16),
            rect(wx + 1.5, wy + wh - 8.5, ww - 3, 7, r=4, fill=P.ink, opacity=0.16),
            [line(x, wy + 2.5, x, wy + 7, stroke=P.ink, sw=1.2, opacity=0.3) for x in range(wx + 5, wx + ww - 3, 4)],
            [line(x, wy + wh - 7, x, wy + wh - 2.5, stroke=P.ink, sw=1.2, opacity=0.3) for x in range(wx + 5, wx + ww - 3, 4)],
            path(f"M{wx + 5},{wy + 12} L{wx + 5},{wy + wh - 12}", stroke=P.white, sw=2, opacity=0.5),
            rect(wx, wy, ww, wh, r=6, stroke=P.ink, sw=2.5),
            poly([(-5, 25.5), (5, 25.5), (0, 29.5)], fill=L.lock_lt, stroke=L.lock_dk, sw=1.2),
            [circle(x, -28, 1.8, fill=P.brass_dk) for x in (-19, 19)]]


def build(art):
    return {**wheel_symbols(art, "level4/locks", glyph, wheel_body, wheel_cover, WHEEL_BOX, WINDOW,
                            roll=44, glyph_y=-1),
            **badge_symbols(art, "level4/locks", lambda lock: TOWER_LOCKS[lock].tones("lock"))}
