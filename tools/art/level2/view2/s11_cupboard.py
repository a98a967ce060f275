"""Spot 11: a mahogany wall cupboard with a brass keyhole. The cabin key (item 3) opens it; on its
shelf lies the marlinspike (item 5). The key comes back for the desk drawer."""
from artkit.contract import thumb_clip
from artkit.svg import picture, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, arrive, close_wall, hint_ring, keyhole, plate

SPOT = 11
POS = (530, 150)


def cupboard(x, y, w, h, s, open_):
    sw = 3 if s >= 1 else 2
    parts = [shadow(x + w / 2 + 4 * s, y + h + 8 * s, w * 0.5, 6 * s, 0.3),
             rect(x - 8 * s, y - 10 * s, w + 16 * s, 14 * s, r=3 * s, fill=P.red_dk, stroke=INK, sw=sw),
             rect(x, y, w, h, r=4 * s, fill=P.red_dk, stroke=INK, sw=sw)]
    if open_:
        parts += [rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, r=3 * s, fill="#3a1616", stroke=INK, sw=sw),
                  rect(x + 8 * s, y + h * 0.56, w - 16 * s, 8 * s, fill=P.red, stroke=INK, sw=sw * 0.7),
                  # two bottles on the shelf, and nothing round that could pass for a coin to take
                  [rect(x + w * f, y + h * 0.56 - h * 0.16, w * 0.1, h * 0.16, r=w * 0.03, fill=c, stroke=INK, sw=sw * 0.6)
                   for f, c in ((0.66, "#4f9d5b"), (0.8, P.sea))],
                  # the door swung open to the left
                  rect(x - w * 0.34, y + 2 * s, w * 0.34, h - 4 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw),
                  rect(x - w * 0.3, y + 12 * s, w * 0.26, h - 24 * s, r=3 * s, stroke=P.red_dk, sw=sw * 0.7)]
    else:
        parts += [rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw),
                  rect(x + 18 * s, y + 18 * s, w - 36 * s, h - 36 * s, r=3 * s, stroke=P.red_dk, sw=sw * 0.8),
                  plate(x + w - 34 * s, y + h / 2 - 18 * s, 20 * s, 36 * s, r=4 * s) if s >= 1 else
                  rect(x + w - 30 * s, y + h / 2 - 16 * s, 16 * s, 32 * s, r=3 * s, fill=P.brass, stroke=INK, sw=1.5),
                  keyhole(x + w - 24 * s, y + h / 2 - 3 * s, s * 0.9)]
    return parts


def thumb(art):
    x, y = POS
    w, h = 92, 104
    box = (x - w / 2 - 34, y - h / 2 - 8, w + 40, h + 18)
    a1 = picture("level2/view2/s11_thumb_a1.svg", box, cupboard(x - w / 2, y - h / 2, w, h, 0.42, False))
    a2 = picture("level2/view2/s11_thumb_a2.svg", box, cupboard(x - w / 2, y - h / 2, w, h, 0.42, True))
    return thumb_clip(POS, a1, a2, inst(art.c.item(5), name="obj5_0", x=0, y=2, scale=0.5, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(440, "s11w", seed=10)
    x, y, w, h = 250, 86, 220, 300
    kx, ky = x + w - 24, y + h / 2 - 3
    bg = picture("level2/view2/s11_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = picture("level2/view2/s11_shut.svg", (x - 12, y - 14, w + 26, h + 30), cupboard(x, y, w, h, 1, False))
    opened = picture("level2/view2/s11_open.svg", (x - w * 0.36, y - 14, w * 1.36 + 14, h + 30), cupboard(x, y, w, h, 1, True))
    hint = picture("level2/view2/s11_hint.svg", (kx - 30, ky - 30, 60, 60), [hint_ring(kx, ky, 22)])
    last = 20
    return clip([pic(bg), pic(shut, frames=[1, 11]), pic(hint, frames="a1", mouse=False),
                 pic(opened, frames=[12, last], keys=[{"frame": 12, "scaleX": 0.9, "x": 30}, {"frame": 16, "scaleX": 1, "x": 0,
                                                                                             "ease": "out"}]),
                 inst(art.c.item(5), name="obj5_0", x=360, y=230, scale=2.0, frames="a3"),
                 area((kx - 44, ky - 44, 88, 88), name="hitMc", frames="a1"),
                 arrive(art.c.item(3), (kx + 150, ky + 120), (kx + 28, ky + 6), 2, 7, 1.8, rot0=-20, rot1=0, until=11),
                 ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
