"""Spot 10: an iron strongbox on the floor, shut by a lock of three shape wheels in verdigris
green (lock 10; the magic lantern of spot 3 shows its answer). Open, it holds the wired casket
(item 16)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P, TOWER_LOCKS
from artkit.svg import Folder, circle, poly, rect, shadow, translate
from artkit.symbols import inst

from ..strongbox import closeup, lock_stage
from ..walls import closeup_wall

SPOT = 10
POS = (566, 330)
pictures = Folder("level4/view2")
GREEN = TOWER_LOCKS["10"]
WHEEL_Y = 248


def strongbox(x, y, w, h, s, open_=False):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(x + w / 2, y + h + q(4), w * 0.56, q(8), 0.3),
             rect(x, y, w, h, r=q(6), fill=P.iron, stroke=P.ink, sw=sw),
             [rect(x + q(6), yy, w - q(12), q(8), fill=P.iron_lt, opacity=0.5) for yy in (y + q(10), y + h - q(18))],
             [circle(cx, cy, q(4), fill=P.iron_lt, stroke=P.ink, sw=max(1, 1.5 * s)) for cx in (x + q(14), x + w - q(14))
              for cy in (y + q(14), y + h - q(14))]]
    if open_:
        parts += [rect(x + q(12), y - q(4), w - q(24), q(30), fill="#14161a")]
    else:
        parts += [rect(x - q(4), y - q(16), w + q(8), q(20), r=q(4), fill=P.iron_lt, stroke=P.ink, sw=sw),
                  rect(x + w / 2 - q(40), y + h / 2 - q(22), q(80), q(44), r=q(10), fill=GREEN.lock, stroke=P.ink, sw=sw),
                  [rect(x + w / 2 + q(dx) - q(8), y + h / 2 - q(10), q(16), q(20), r=q(3), fill=GREEN.lock_dk) for dx in (-24, 0, 24)]]
    return parts


def lid_open(x, y, w, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    return [poly([(x - q(4), y), (x + w + q(4), y), (x + w - q(10), y - q(70)), (x + q(10), y - q(70))], fill=P.iron_lt, stroke=P.ink, sw=sw),
            poly([(x + q(10), y - q(6)), (x + w - q(10), y - q(6)), (x + w - q(20), y - q(62)), (x + q(20), y - q(62))], fill=P.iron)]


def thumb():
    x, y = POS
    s, w, h = 0.3, 300, 150
    x0, y0 = x - w * s / 2, y - h * s / 2 + 6
    closed = pictures.write("s10_thumb_a1.svg", (x0 - 6, y0 - 10, w * s + 12, h * s + 20), strongbox(x0, y0, w * s, h * s, s))
    opened = pictures.write("s10_thumb_a2.svg", (x0 - 6, y0 - 26, w * s + 12, h * s + 36),
                            [lid_open(x0, y0, w * s, s), strongbox(x0, y0, w * s, h * s, s, open_=True)])
    return thumb_clip(POS, closed, opened, inst("Item3_16", name="obj16_0", x=0, y=-4, scale=0.42, frames=[2, 2]))


def inner(art):
    defs, back = closeup_wall("s10", floor_y=360, seed=18)
    x, y, w, h = 200, 230, 300, 150
    bg = pictures.write("s10_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = pictures.write("s10_box.svg", (x - 10, y - 20, w + 20, h + 32), strongbox(x, y, w, h, 1))
    opened = pictures.write("s10_box_open.svg", (x - 10, y - 6, w + 20, h + 20), strongbox(x, y, w, h, 1, open_=True))
    lid = pictures.write("s10_lid_open.svg", (x - 6 - 350, -74, w + 12, 78), [translate(lid_open(x, 0, w, 1), -350, 0)])
    stage = lock_stage(pictures, SPOT, "10", WHEEL_Y, (40, 30))
    return closeup(art, "10", 16, y, WHEEL_Y, bg, shut, opened, lid, stage)


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner(art)}
