"""Spot 10: the hidden hatch in the wainscot under the clock, its lid held by four screws. It
shows only once the clock has struck (the panel over it slides away). The screwdriver (item 8)
takes the screws out one by one; behind the lid lie a medallion quarter and the crank handle."""
from artkit.contract import thumb_clip
from artkit.svg import circle, line, path, picture, rect
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, arrive, close_wall, screw

SPOT = 10
POS = (350, 266)
SCREWS = [(242, 172), (458, 172), (242, 332), (458, 332)]


def hole(x, y, w, h, s=1):
    return [rect(x, y, w, h, r=6 * s, fill="#1b1424", stroke=INK, sw=3 if s >= 1 else 2),
            rect(x + 4 * s, y + 4 * s, w - 8 * s, 10 * s, r=4 * s, fill="#2c2238")]


def lid(x, y, w, h, s=1, screws=True):
    parts = [rect(x, y, w, h, r=6 * s, fill=P.brass, stroke=INK, sw=3 if s >= 1 else 2),
             rect(x + 10 * s, y + 10 * s, w - 20 * s, h - 20 * s, r=4 * s, stroke=P.brass_dk, sw=2.5 if s >= 1 else 1.5),
             [line(x + 24 * s, yy, x + w - 24 * s, yy, stroke=P.brass_dk, sw=2 * s) for yy in
              (y + h * 0.38, y + h * 0.5, y + h * 0.62)]]
    if screws:
        r = 8 * s
        parts += [screw(x + r * 1.8, y + r * 1.8, r), screw(x + w - r * 1.8, y + r * 1.8, r, turn=110),
                  screw(x + r * 1.8, y + h - r * 1.8, r, turn=70), screw(x + w - r * 1.8, y + h - r * 1.8, r)]
    return parts


def thumb(art):
    x, y = POS
    w, h = 64, 44
    a1 = picture("level2/view2/s10_thumb_a1.svg", (x - w / 2 - 2, y - h / 2 - 2, w + 4, h + 4),
                 [lid(x - w / 2, y - h / 2, w, h, 0.35)])
    a2 = picture("level2/view2/s10_thumb_a2.svg", (x - w / 2 - 2, y - h / 2 - 2, w + 4, h + 4),
                 [hole(x - w / 2, y - h / 2, w, h, 0.35)])
    return thumb_clip(POS, a1, a2,
                      inst(art.c.item(4), name="obj4_2", x=-14, y=2, scale=0.36, frames=[2, 2]),
                      inst(art.c.item(9), name="obj9_0", x=14, y=2, scale=0.36, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(440, "s10w", seed=70)
    x, y, w, h = 220, 150, 260, 204
    bg = picture("level2/view2/s10_inner_bg.svg", (0, 0, 800, 480),
                 [back, rect(x - 24, y - 24, w + 48, h + 48, r=12, fill="#253b66", stroke=INK, sw=3),
                  hole(x, y, w, h)], defs)
    lid_pic = picture("level2/view2/s10_lid.svg", (x - 2, y - 2, w + 4, h + 4), lid(x, y, w, h, 1, screws=False))
    screw_pic = picture("level2/view2/s10_screw.svg", (-12, -12, 24, 24), screw(0, 0, 10))
    last = 24
    kids = [pic(bg),
            inst(art.c.item(4), name="obj4_2", x=300, y=262, scale=1.7, frames="a3"),
            inst(art.c.item(9), name="obj9_0", x=404, y=252, scale=1.7, frames="a3"),
            pic(lid_pic, frames=[1, last - 1], keys=[{"frame": 1, "y": 0}, {"frame": 16, "y": 0},
                                                     {"frame": last - 1, "y": 260, "rotation": 8, "alpha": 0, "ease": "in"}])]
    for i, (sx, sy) in enumerate(SCREWS):
        out = 4 + i * 3
        kids.append(pic(screw_pic, x=sx, y=sy, frames=[1, out + 2], keys=[{"frame": 1, "rotation": 0},
                                                                         {"frame": out, "rotation": 0},
                                                                         {"frame": out + 2, "rotation": -180, "alpha": 0}]))
    kids += [area((x, y, w, h), name="hitMc", frames="a1"),
             arrive(art.c.item(8), (560, 420), (SCREWS[0][0] - 50, SCREWS[0][1] + 50), 2, 4, 2.2, until=3),
             [inst(art.c.item(8), x=sx - 50, y=sy + 50, scale=2.2, frames=[4 + i * 3, 6 + i * 3], mouse=False)
              for i, (sx, sy) in enumerate(SCREWS)]]
    return clip(kids, frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
