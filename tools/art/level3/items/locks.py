"""The lock wheels L2Wheel<lock> and glyphs L2Glyph<lock>_<s>: a brass-rimmed tumbler in the
lock's colour with a night-dark drum whose window shows symbol f on frame f (frame W shows
symbol 1 again). Each step rolls the drum: on every frame a small self-playing clip slides the
old symbol out of the window and the new one in."""
from artkit.svg import circle, line, path, picture, poly, rect, rounded_top

from ..room import P, lock_colours
from .glyphs import NIGHT, symbol

GLYPH_BOX = (-20, -20, 40, 40)
WHEEL_BOX = (-28, -32, 56, 64)
WINDOW = (-20, -23, 40, 44)
ROLL_FRAMES = 6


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


def build(art):
    symbols = {}
    for lock in sorted(art.scene.locks, key=int):
        n = art.lock(lock).symbols
        for s in range(1, n + 1):
            pic = picture(f"level3/locks/glyph{lock}_{s}.svg", GLYPH_BOX, symbol(lock, s))
            symbols[art.c.glyph(lock, s)] = {"children": [{"picture": pic}]}
        body = picture(f"level3/locks/wheel{lock}.svg", WHEEL_BOX, wheel_body(lock))
        cover = picture(f"level3/locks/wheel{lock}_cover.svg", WHEEL_BOX, wheel_cover(lock))
        wx, wy, ww, wh = WINDOW
        mask = [wx + 1, wy + 1, ww - 2, wh - 2]
        for s in range(1, n + 1):
            prev = n if s == 1 else s - 1
            symbols[f"{art.c.prefix}Roll{lock}_{s}"] = {
                "frames": ROLL_FRAMES, "autoplay": True, "mouse": False, "children": [
                    {"symbol": art.c.glyph(lock, prev), "mask": mask,
                     "keys": [{"frame": 1, "y": 0, "ease": "in"}, {"frame": ROLL_FRAMES, "y": 40}]},
                    {"symbol": art.c.glyph(lock, s), "mask": mask,
                     "keys": [{"frame": 1, "y": -40, "ease": "out"}, {"frame": ROLL_FRAMES, "y": 0}]}]}
        w = art.lock(lock).wrap
        children = [{"picture": body}]
        children += [{"symbol": f"{art.c.prefix}Roll{lock}_{s}", "frames": [s, s]} for s in range(1, n + 1)]
        children.append({"symbol": art.c.glyph(lock, 1), "frames": [w, w]})
        children.append({"picture": cover, "mouse": False})
        symbols[art.c.wheel(lock)] = {"frames": w, "children": children}
    return symbols
