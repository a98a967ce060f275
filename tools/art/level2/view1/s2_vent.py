"""Spot 2: a brass vent grille low on the wall, held by four screws. The screwdriver (item 8)
takes them out; behind the grille stands the oil can (item 10). The screwdriver comes back."""
from artkit.contract import thumb_clip
from artkit.svg import line, picture, rect
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, arrive, close_wall, screw

SPOT = 2
POS = (82, 322)
SCREWS = [(236, 156), (464, 156), (236, 340), (464, 340)]


def grille(x, y, w, h, s, screws=True):
    sw = 3 if s >= 1 else 2
    parts = [rect(x, y, w, h, r=8 * s, fill=P.brass, stroke=INK, sw=sw),
             [rect(x + 16 * s, y + 14 * s + i * (h - 28 * s) / 5, w - 32 * s, (h - 28 * s) / 5 - 6 * s, r=3 * s, fill="#1b1424",
                   stroke=P.brass_dk, sw=max(1, 2 * s)) for i in range(5)]]
    if screws:
        r = 8 * s
        parts += [screw(x + r * 1.4, y + r * 1.4, r), screw(x + w - r * 1.4, y + r * 1.4, r, turn=100),
                  screw(x + r * 1.4, y + h - r * 1.4, r, turn=60), screw(x + w - r * 1.4, y + h - r * 1.4, r)]
    return parts


def thumb(art):
    x, y = POS
    w, h = 64, 48
    a1 = picture("level2/view1/s2_thumb_a1.svg", (x - w / 2 - 2, y - h / 2 - 2, w + 4, h + 4), grille(x - w / 2, y - h / 2, w, h, 0.4))
    a2 = picture("level2/view1/s2_thumb_a2.svg", (x - w / 2 - 2, y - h / 2 - 2, w + 4, h + 4),
                 [rect(x - w / 2, y - h / 2, w, h, r=3, fill="#1b1424", stroke=INK, sw=2),
                  rect(x - w / 2 + 3, y - h / 2 + 3, w - 6, 6, r=2, fill="#2c2238")])
    return thumb_clip(POS, a1, a2, inst(art.c.item(10), name="obj10_0", x=0, y=2, scale=0.55, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(440, "s2w", seed=80, rail_y=None)
    x, y, w, h = 210, 130, 280, 236
    bg = picture("level2/view1/s2_inner_bg.svg", (0, 0, 800, 480),
                 [back, rect(x - 10, y - 10, w + 20, h + 20, r=10, fill="#1b1424", stroke=INK),
                  rect(x, y, w, 22, fill="#2c2238")], defs)
    front = picture("level2/view1/s2_grille.svg", (x - 2, y - 2, w + 4, h + 4), grille(x, y, w, h, 1, screws=False))
    screw_pic = picture("level2/view1/s2_screw.svg", (-12, -12, 24, 24), screw(0, 0, 10))
    last = 24
    kids = [pic(bg), inst(art.c.item(10), name="obj10_0", x=350, y=270, scale=2.4, frames="a3"),
            pic(front, frames=[1, last - 1], keys=[{"frame": 1, "x": 0}, {"frame": 16, "x": 0},
                                                   {"frame": last - 1, "x": -320, "rotation": -10, "alpha": 0, "ease": "in"}])]
    for i, (sx, sy) in enumerate(SCREWS):
        out = 4 + i * 3
        kids.append(pic(screw_pic, x=sx, y=sy, frames=[1, out + 2], keys=[{"frame": 1, "rotation": 0}, {"frame": out, "rotation": 0},
                                                                         {"frame": out + 2, "rotation": -180, "alpha": 0}]))
    kids += [area((x, y, w, h), name="hitMc", frames="a1"),
             arrive(art.c.item(8), (560, 420), (SCREWS[0][0] - 50, SCREWS[0][1] + 50), 2, 4, 2.2),
             [inst(art.c.item(8), x=sx - 50, y=sy + 50, scale=2.2, frames=[4 + i * 3, 6 + i * 3], mouse=False)
              for i, (sx, sy) in enumerate(SCREWS)]]
    return clip(kids, frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
