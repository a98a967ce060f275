"""Lock glyph symbols L12Glyph<lock>_<s> and the wheels L12Wheel<lock>: a tumbler in the lock's
colour whose window shows symbol f on frame f (frame W shows symbol 1 again). Each step rolls
the drum: on every frame a small self-playing clip slides the old symbol out of the window and
the new one in."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import at, circle, group, line, path, poly, rect, rounded_top
from artkit.wheels import DIM, badge_parts, badge_symbols, wheel_symbols

from .glyphs import COLOURS, glyph

WHEEL_BOX = (-28, -32, 56, 64)
WINDOW = (-19, -23, 38, 44)  # the drum's window in the wheel
DRUM = "#fbf5e6"


def wheel_faces(lock, symbols, centres, w, h, s=1.0):
    """A lock's wheels seen small, as its windows on a lock plate or a thumbnail show them: each
    window the wheel's cream drum with the symbol it stands on. `symbols` are the symbols from the
    left (all 1 as the close-up starts them, the answer once the lock is solved)."""
    _, _, dark = COLOURS[int(lock)]
    parts = []
    for sym, (cx, cy) in zip(symbols, centres):
        parts += [rect(cx - w / 2, cy - h / 2, w, h, r=min(w, h) * 0.18, fill=DRUM, stroke=dark, sw=max(0.8, 2 * s)),
                  group(glyph(int(lock), sym), transform=at(cx, cy, scale=min(w, h) * 0.84 / 40))]
    return parts


def started(lock):
    """The symbols a lock's wheels show when its close-up opens: the first on every wheel."""
    return [1] * lock.wheels


def wheel_body(lock):
    col, light, dark = COLOURS[int(lock)]
    wx, wy, ww, wh = WINDOW
    knurls = [line(sx * 26.5, y, sx * 23.5, y, stroke=dark, sw=1.6) for sx in (-1, 1) for y in range(-18, 20, 6)]
    return [
        rect(-26.5, -28.5, 53, 59, r=10, fill=dark),
        rect(-26.5, -30.5, 53, 58, r=10, fill=col, stroke=P.ink, sw=3),
        path(rounded_top(-23, -27, 46, 24, 8), fill=light, opacity=0.55),
        knurls,
        rect(wx, wy, ww, wh, r=6, fill=DRUM, stroke=P.ink, sw=2.5),
    ]


def wheel_cover(lock):
    """The drum's curve over the glyph: darker bands at the top and bottom, a glint, the tap hint."""
    col, light, dark = COLOURS[int(lock)]
    wx, wy, ww, wh = WINDOW
    return [
        rect(wx + 1.5, wy + 1.5, ww - 3, 7, r=4, fill=P.ink, opacity=0.16),
        rect(wx + 1.5, wy + wh - 8.5, ww - 3, 7, r=4, fill=P.ink, opacity=0.16),
        line(wx + 2, wy + 9, wx + ww - 2, wy + 9, stroke=P.ink, sw=1, opacity=0.18),
        line(wx + 2, wy + wh - 9, wx + ww - 2, wy + wh - 9, stroke=P.ink, sw=1, opacity=0.18),
        # the drum's ribbed rims turning past the window's edges
        [line(x, wy + 2.5, x, wy + 7, stroke=P.ink, sw=1.2, opacity=0.3) for x in range(wx + 5, wx + ww - 3, 4)],
        [line(x, wy + wh - 7, x, wy + wh - 2.5, stroke=P.ink, sw=1.2, opacity=0.3) for x in range(wx + 5, wx + ww - 3, 4)],
        path(f"M{wx + 5},{wy + 12} L{wx + 5},{wy + wh - 12}", stroke=P.white, sw=2, opacity=0.5),
        # pointers at the reading line
        poly([(-27, -4), (-21, 0), (-27, 4)], fill=light, stroke=P.ink, sw=1.2),
        poly([(27, -4), (21, 0), (27, 4)], fill=light, stroke=P.ink, sw=1.2),
        rect(wx, wy, ww, wh, r=6, stroke=P.ink, sw=2.5),
        poly([(-5, 24.5), (5, 24.5), (0, 28.5)], fill=light, stroke=dark, sw=1.2),
        [circle(x, -27, 1.6, fill=dark) for x in (-18, 18)],
    ]


def emblem(lock):
    """The picture engraved on a lock's badge that names where its code is kept (the pocket
    watch, the slate, the fountain's wind rose), about the origin; None for a plain badge."""
    from ..views45.spot19 import watch
    from ..views45.spot20 import slate_icon
    from ..views45.spot27 import wind_rose
    return {"19": lambda: watch(0, 3, 0.78), "20": lambda: slate_icon(0, 0, 0.95),
            "27": lambda: wind_rose(0, 0, 0.8)[:2]}.get(str(lock))


def badge_drawing(lock, lit):
    """A lock's badge: the lock's colour round a cream face with its emblem; unlit, the same
    greyed and faded, so that it reads as not yet found."""
    tones = COLOURS[int(lock)]
    mark = emblem(lock)
    if mark is None:
        return badge_parts(tones, lit)
    col, light, dark = tones
    if not lit:
        face, edge = DIM
        return [circle(0, 0, 22, fill=face, stroke=edge, sw=3, opacity=0.8), circle(0, 0, 16, stroke=edge, sw=2),
                group(mark(), opacity=0.3)]
    return [circle(0, 2, 22, fill=dark), circle(0, 0, 22, fill=col, stroke=P.ink, sw=3),
            circle(0, 0, 16, fill=DRUM, stroke=dark, sw=2), mark()]


def build(art):
    return {**wheel_symbols(art, "level1/locks", glyph, wheel_body, wheel_cover, WHEEL_BOX, WINDOW,
                            roll=40, glyph_y=-1, scale=0.82),
            **badge_symbols(art, "level1/locks", lambda lock: COLOURS[int(lock)], draw=badge_drawing)}
