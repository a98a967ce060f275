"""The lock wheels L2Wheel<lock> and glyphs L2Glyph<lock>_<s>: a brass-rimmed tumbler in the
lock's colour with a night-dark drum whose window shows symbol f on frame f (frame W shows
symbol 1 again). Each step rolls the drum: on every frame a small self-playing clip slides the
old symbol out of the window and the new one in."""
from artkit.svg import circle, line, path, poly, rect, rounded_top
from artkit.svg import group
from artkit.wheels import DIM, badge_parts, badge_symbols, wheel_symbols

from ..room import LOCKS, P, badge, lock_colours
from .glyphs import NIGHT, symbol

WHEEL_BOX = (-28, -32, 56, 64)
WINDOW = (-20, -23, 40, 44)


def wheel_body(lock):
    col, light, dark = lock_colours(lock)
    wx, wy, ww, wh = WINDOW
    return [rect(-26.5, -28.5, 53, 59, r=10, fill=dark),
            rect(-26.5, -30.5, 53, 58, r=10, fill=col, stroke=dark, sw=3),
            path(rounded_top(-23, -27, 46, 22, 8), fill=light, opacity=0.5),
            [line(sx * 26, y, sx * 23, y, stroke=dark, sw=1.6) for sx in (-1, 1) for y in range(-18, 20, 6)],
            rect(wx, wy, ww, wh, r=6, fill=NIGHT, stroke=dark, sw=2.5)]


def wheel_cover(lock):
    col, light, dark = lock_colours(lock)
    wx, wy, ww, wh = WINDOW
    return [rect(wx + 1.5, wy + 1.5, ww - 3, 6, r=4, fill="#000000", opacity=0.3),
            rect(wx + 1.5, wy + wh - 7.5, ww - 3, 6, r=4, fill="#000000", opacity=0.3),
            path(f"M{wx + 5},{wy + 10} L{wx + 5},{wy + wh - 10}", stroke="#ffffff", sw=2, opacity=0.25),
            poly([(-27, -4), (-21, 0), (-27, 4)], fill=P.gold, stroke=P.gold_dk, sw=1.2),
            poly([(27, -4), (21, 0), (27, 4)], fill=P.gold, stroke=P.gold_dk, sw=1.2),
            rect(wx, wy, ww, wh, r=6, stroke=dark, sw=2.5),
            poly([(-5, 24.5), (5, 24.5), (0, 28.5)], fill=light, stroke=dark, sw=1.2),
            [circle(x, -27, 1.6, fill=P.gold) for x in (-18, 18)]]


def badge_drawing(lock, lit):
    """A lock's badge: a round plate in the lock's colour bearing the first of its symbols, so
    that it names the set its clue is written in; unlit, the same greyed and faded. The
    painting's tiles have no wheels and no colour of their own: theirs is the kit's, in gold."""
    if lock not in LOCKS:
        return badge_parts((P.gold, P.gold_lt, P.gold_dk), lit)
    mark = group(symbol(lock, 1), transform="scale(0.8)")
    if not lit:
        face, edge = DIM
        return [circle(0, 0, 22, fill=face, stroke=edge, sw=3, opacity=0.8), circle(0, 0, 17, stroke=edge, sw=2),
                group(mark, opacity=0.3)]
    return badge(0, 0, 22, lock, [mark])


def build(art):
    return {**wheel_symbols(art, "level3/locks", symbol, wheel_body, wheel_cover, WHEEL_BOX, WINDOW, roll=40),
            **badge_symbols(art, "level3/locks", None, draw=badge_drawing)}
