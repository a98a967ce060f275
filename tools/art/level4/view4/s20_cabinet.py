"""Spot 20: a little cabinet with a square crank socket in its side and a drawer that will not
open. The crank (item 5, which comes back afterwards) winds it: the drawer slides out on a
letter opener (item 8)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 20
POS = (576, 330)
pictures = Folder("level4/view4")


def cabinet(x, y, w, h, s, drawer_out=False):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(x + w / 2, y + h + q(4), w * 0.55, q(8), 0.3),
             rect(x - q(6), y - q(12), w + q(12), q(14), r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
             rect(x, y, w, h, r=q(4), fill=P.oak, stroke=P.oak_dk, sw=sw),
             rect(x + q(12), y + q(12), w - q(24), h * 0.42, r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=max(1, 2.5 * s)),
             circle(x + w / 2, y + q(12) + h * 0.21, q(7), fill=P.brass, stroke=P.ink, sw=max(1, 1.5 * s)),
             rect(x + w - q(30), y + h * 0.25 - q(14), q(28), q(28), r=q(4), fill=P.brass, stroke=P.ink, sw=max(1, 2 * s)),
             rect(x + w - q(22), y + h * 0.25 - q(6), q(12), q(12), fill=P.ink)]
    dy = y + h * 0.6
    if drawer_out:
        parts += [rect(x + q(12), dy, w - q(24), h * 0.3, fill="#24160b"),
                  rect(x + q(4), dy + h * 0.2, w - q(8), h * 0.3, r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
                  circle(x + w / 2, dy + h * 0.35, q(6), fill=P.brass, stroke=P.ink, sw=max(1, 1.5 * s))]
    else:
        parts += [rect(x + q(12), dy, w - q(24), h * 0.3, r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=max(1, 2.5 * s)),
                  circle(x + w / 2, dy + h * 0.15, q(6), fill=P.brass, stroke=P.ink, sw=max(1, 1.5 * s))]
    return parts


def thumb():
    x, y = POS
    s, w, h = 0.3, 200, 190
    x0, y0 = x - w * s / 2, y - h * s / 2
    a1 = pictures.write("s20_thumb_a1.svg", (x0 - 6, y0 - 8, w * s + 12, h * s + 18), cabinet(x0, y0, w * s, h * s, s))
    a2 = pictures.write("s20_thumb_a2.svg", (x0 - 6, y0 - 8, w * s + 12, h * s + 26), cabinet(x0, y0, w * s, h * s, s, drawer_out=True))
    return thumb_clip(POS, a1, a2, inst("Item3_8", name="obj8_0", x=0, y=22, scale=0.32, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s20", floor_y=400, seed=37)
    x, y, w, h = 240, 70, 300, 260
    bg = pictures.write("s20_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = pictures.write("s20_cabinet.svg", (0, 0, 800, 480), cabinet(x, y, w, h, 1))
    out = pictures.write("s20_cabinet_open.svg", (0, 0, 800, 480), cabinet(x, y, w, h, 1, drawer_out=True))
    sock = (x + w - 16, y + h * 0.25)
    last = 24
    return clip([
        pic(bg),
        pic(shut, frames=[1, 15]),
        pic(out, frames=[16, last], keys=[key(16, y=-30), key(20, y=0, ease="out")]),
        inst("Item3_5", x=sock[0] + 26, y=sock[1] - 16, scale=1.8, frames=[2, 15], mouse=False,
             keys=[key(2, x=sock[0] + 120, y=sock[1] + 100, alpha=0.4, scale=2.4),
                   key(5, x=sock[0] + 26, y=sock[1] - 16, alpha=1, scale=1.8, ease="out"),
                   key(7, rotation=0), key(12, rotation=360), key(15, alpha=0)]),
        inst("Item3_8", name="obj8_0", x=x + w / 2, y=y + h * 0.86, scale=1.4, frames="a3"),
        flash(x + w / 2, y + h * 0.86, 19, 23, 0.9),
        area(sock[0] - 50, sock[1] - 50, 100, 100, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
