"""Spot 6: the ship's bell on its bracket. Its lip bears a line too small to read; through the
magnifying glass (item 1) it reads the strongbox's four digits (lock 14), in the strongbox's
own figures and colour. The spot stays open until that lock is open."""
from artkit.svg import circle, ellipse, line, path, picture, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic
from artkit.wheels import glyph_row

from ..items.glyphs import COLOURS
from ..kit import INK, P, arrive, close_wall, hint_ring

SPOT = 6
POS = (118, 318)
LENS = (350, 286)


def bell(cx, top, s):
    sw = 3 if s >= 1 else 2
    return [rect(cx - 70 * s, top - 26 * s, 140 * s, 14 * s, r=4 * s, fill=P.red_dk, stroke=INK, sw=sw),
            path(f"M{cx + 60 * s},{top - 12 * s} L{cx + 60 * s},{top + 40 * s}", stroke=P.red_dk, sw=8 * s),
            rect(cx - 10 * s, top - 12 * s, 20 * s, 16 * s, r=3 * s, fill=P.brass_dk, stroke=INK, sw=sw),
            path(f"M{cx - 30 * s},{top + 6 * s} Q{cx - 36 * s},{top + 60 * s} {cx - 60 * s},{top + 100 * s} "
                 f"L{cx + 60 * s},{top + 100 * s} Q{cx + 36 * s},{top + 60 * s} {cx + 30 * s},{top + 6 * s} "
                 f"Q{cx},{top - 4 * s} {cx - 30 * s},{top + 6 * s} Z", fill=P.brass, stroke=INK, sw=sw),
            rect(cx - 64 * s, top + 92 * s, 128 * s, 14 * s, r=6 * s, fill=P.brass_dk, stroke=INK, sw=sw),
            path(f"M{cx - 18 * s},{top + 16 * s} Q{cx - 26 * s},{top + 54 * s} {cx - 40 * s},{top + 84 * s}",
                 stroke=P.brass_lt, sw=5 * s, opacity=0.9),
            line(cx, top + 106 * s, cx, top + 122 * s, stroke=INK, sw=4 * s), circle(cx, top + 126 * s, 7 * s, fill=P.brass_dk,
                                                                                   stroke=INK, sw=sw * 0.7)]


def thumb(art):
    x, y = POS
    s = 0.5
    box = (x - 38, y - 36, 76, 84)
    a1 = picture("level2/view2/s6_thumb_a1.svg", box, bell(x, y - 22, s))
    lens = picture("level2/view2/s6_thumb_lens.svg", (-10, -10, 20, 20), [circle(0, 0, 7, fill="#8fb1dd", stroke=P.brass, sw=2.5)])
    return clip([pic(a1, **at_stage(POS)), pic(lens, x=0, y=18, frames=[2, 2])], frames=2, labels={"a1": 1, "a2": 2})


def inner(art):
    defs, back = close_wall(440, "s6w", seed=90)
    bg = picture("level2/view2/s6_inner_bg.svg", (0, 0, 800, 480), [back, shadow(350, 428, 180, 12, 0.3),
                                                                     bell(350, 96, 2.4)], defs)
    lx, ly = LENS
    tiny = picture("level2/view2/s6_tiny.svg", (lx - 40, ly - 8, 80, 16),
                   [line(lx - 30, ly, lx + 30, ly, stroke=P.brass_dk, sw=2)] +
                   [circle(lx - 24 + 16 * i, ly, 2.2, fill=P.brass_dk) for i in range(4)])
    hint = picture("level2/view2/s6_hint.svg", (lx - 60, ly - 60, 120, 120), [hint_ring(lx, ly, 52)])
    col, light, dark = COLOURS["14"]
    view = picture("level2/view2/s6_lens_view.svg", (lx - 92, ly - 92, 184, 184),
                   [circle(lx, ly, 84, fill="#fbf5e6"), circle(lx, ly, 84, fill="#e3c267", opacity=0.25),
                    rect(lx - 76, ly - 30, 152, 60, r=10, fill=col, stroke=dark, sw=3),
                    rect(lx - 70, ly - 24, 140, 48, r=7, fill="#fbf5e6")])
    rim = picture("level2/view2/s6_lens_rim.svg", (lx - 100, ly - 100, 230, 230),
                  [path(f"M{lx + 60},{ly + 60} L{lx + 120},{ly + 120}", stroke=INK, sw=22),
                   path(f"M{lx + 60},{ly + 60} L{lx + 120},{ly + 120}", stroke="#a8693a", sw=16),
                   circle(lx, ly, 88, stroke=INK, sw=20), circle(lx, ly, 88, stroke=P.brass, sw=13),
                   path(f"M{lx - 60},{ly - 40} Q{lx - 50},{ly - 66} {lx - 22},{ly - 74}", stroke="#ffffff", sw=5, opacity=0.6)])
    last = 16
    return clip([pic(bg), pic(tiny), pic(hint, frames="a1", mouse=False),
                 area((lx - 80, ly - 60, 160, 120), name="hitMc", frames="a1"),
                 arrive(art.c.item(1), (lx + 220, ly + 100), (lx, ly), 2, 8, 3.0, until=9),
                 pic(view, frames=[9, last], keys=[{"frame": 9, "scale": 0.3, "x": lx * 0.7, "y": ly * 0.7},
                                                  {"frame": 13, "scale": 1, "x": 0, "y": 0, "ease": "out"}]),
                 glyph_row(art, "14", lx, ly, 34, 0.8, frames=[13, last]),
                 pic(rim, frames=[9, last], keys=[{"frame": 9, "scale": 0.3, "x": lx * 0.7, "y": ly * 0.7},
                                                 {"frame": 13, "scale": 1, "x": 0, "y": 0, "ease": "out"}]),
                 ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
