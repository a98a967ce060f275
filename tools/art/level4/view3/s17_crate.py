"""Spot 17: a crate with its lid nailed down. The crowbar (item 21) prises the lid up; inside,
in the straw, lies a pocket knife (item 22)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, path, poly, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 17
POS = (436, 404)
pictures = Folder("level4/view3")
STRAW, STRAW_DK = "#e3c36a", "#b8953a"


def crate(x, y, w, h, d, s, open_=False):
    """A crate seen from the front and a little above: front face, top (lid or straw)."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    top = [(x, y), (x + w, y), (x + w - d, y - d * 0.8), (x + d, y - d * 0.8)]
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.58, 7 * s, 0.3),
             rect(x, y, w, h, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
             [line(x + 4 * s, y + h * f, x + w - 4 * s, y + h * f, stroke=P.oak_dk, sw=max(1, 2.5 * s)) for f in (0.33, 0.66)],
             line(x + 8 * s, y + h - 6 * s, x + w - 8 * s, y + 6 * s, stroke=P.oak_dk, sw=max(1, 3 * s))]
    if open_:
        parts += [poly(top, fill="#2a1a0e", stroke=P.oak_dk, sw=sw),
                  [path(f"M{x + d + i * (w - 2 * d) / 6},{y - d * 0.5} q{6 * s},{-8 * s} {14 * s},{-2 * s}", stroke=STRAW_DK, sw=max(1, 3 * s))
                   for i in range(6)],
                  poly([(x + 6 * s, y - 2 * s), (x + w - 6 * s, y - 2 * s), (x + w - d, y - d * 0.62), (x + d, y - d * 0.62)], fill=STRAW, opacity=0.9)]
    else:
        parts += [poly(top, fill=P.oak, stroke=P.oak_dk, sw=sw),
                  [line(x + d * 0.5 + i * (w - d) / 3, y - d * 0.4, x + d * 0.5 + i * (w - d) / 3 + (w - d) / 3 - 4 * s, y - d * 0.4,
                        stroke=P.oak_dk, sw=max(1, 2 * s)) for i in range(3)],
                  [circle(cx, y - d * 0.15, 3 * s, fill=P.iron, stroke=P.ink, sw=max(1, 1.5 * s)) for cx in (x + 14 * s, x + w - 14 * s)]]
    return parts


def thumb():
    x, y = POS
    s, w, h, d = 0.28, 240, 110, 50
    x0, y0 = x - w * s / 2, y - h * s / 2 + 6
    a1 = pictures.write("s17_thumb_a1.svg", (x0 - 6, y0 - d * s - 4, w * s + 12, h * s + d * s + 12), crate(x0, y0, w * s, h * s, d * s, s))
    a2 = pictures.write("s17_thumb_a2.svg", (x0 - 6, y0 - d * s - 4, w * s + 12, h * s + d * s + 12),
                        crate(x0, y0, w * s, h * s, d * s, s, open_=True))
    return thumb_clip(POS, a1, a2, inst("Item3_22", name="obj22_0", x=0, y=-6, scale=0.36, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s17", floor_y=300, seed=33)
    x, y, w, h, d = 170, 220, 360, 150, 90
    bg = pictures.write("s17_inner_bg.svg", (0, 0, 800, 480), [back, crate(x, y, w, h, d, 1, open_=True)], defs)
    lid = pictures.write("s17_lid.svg", (x - 6, y - d - 6, w + 12, d + 12),
                         [poly([(x, y), (x + w, y), (x + w - d, y - d * 0.8), (x + d, y - d * 0.8)], fill=P.oak, stroke=P.oak_dk),
                          [line(x + d * 0.5 + i * (w - d) / 3, y - d * 0.4, x + d * 0.5 + (i + 1) * (w - d) / 3 - 4, y - d * 0.4, stroke=P.oak_dk, sw=2)
                           for i in range(3)],
                          [circle(cx, y - d * 0.15, 5, fill=P.iron, stroke=P.ink, sw=2) for cx in (x + 24, x + w - 24)]])
    last = 20
    return clip([
        pic(bg),
        inst("Item3_22", name="obj22_0", x=350, y=y - 40, scale=1.6, frames="a3"),
        pic(lid, frames=[1, last], keys=[key(9, x=0, y=0, rotation=0), key(12, x=0, y=-14, rotation=-3), key(18, x=240, y=120, rotation=14, ease="in")]),
        inst("Item3_21", x=x + w - 20, y=y - 20, scale=2.0, frames=[2, 13], mouse=False,
             keys=[key(2, x=600, y=380, alpha=0.4, scale=2.6), key(6, x=x + w - 20, y=y - 20, alpha=1, scale=2.0, rotation=0, ease="out"),
                   key(11, rotation=18), key(13, alpha=0)]),
        flash(x + w - 30, y - 30, 9, 13, 0.9),
        area(x, y - d, w, d + 40, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
