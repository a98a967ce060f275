"""Spot 22: an iron strongbox on the shelf, shut by a lock of three numeral wheels in
crimson (lock 22; the open moon box of spot 4 shows its answer). Open, it holds the great iron
key of the tower door (item 4)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P, TOWER_LOCKS
from artkit.svg import Folder, circle, poly, rect, shadow, translate
from artkit.symbols import inst

from ..strongbox import closeup, lock_stage
from ..walls import closeup_oak

SPOT = 22
POS = (571, 180)
pictures = Folder("level4/view4")
RED = TOWER_LOCKS["22"]
WHEEL_Y = 246


def box(x, y, w, h, s, open_=False):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(x + w / 2, y + h + q(4), w * 0.55, q(7), 0.3),
             rect(x, y, w, h, r=q(6), fill=P.iron, stroke=P.ink, sw=sw),
             [rect(bx, y, q(10), h, fill=P.iron_dk) for bx in (x + q(16), x + w - q(26))],
             [circle(cx, cy, q(3.5), fill=P.iron_lt) for cx in (x + q(8), x + w - q(8)) for cy in (y + q(10), y + h - q(10))]]
    if open_:
        parts.append(rect(x + q(12), y - q(4), w - q(24), q(26), fill="#101114"))
    else:
        parts += [rect(x - q(4), y - q(14), w + q(8), q(18), r=q(4), fill=P.iron_lt, stroke=P.ink, sw=sw),
                  rect(x + w / 2 - q(42), y + h / 2 - q(20), q(84), q(40), r=q(8), fill=RED.lock, stroke=P.ink, sw=sw),
                  [rect(x + w / 2 + q(dx) - q(8), y + h / 2 - q(10), q(16), q(20), r=q(3), fill=RED.lock_dk) for dx in (-24, 0, 24)]]
    return parts


def lid_open(x, y, w, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    return [poly([(x - q(4), y), (x + w + q(4), y), (x + w - q(10), y - q(64)), (x + q(10), y - q(64))], fill=P.iron_lt, stroke=P.ink, sw=sw),
            poly([(x + q(10), y - q(6)), (x + w - q(10), y - q(6)), (x + w - q(20), y - q(56)), (x + q(20), y - q(56))], fill=RED.lock_dk)]


def thumb():
    x, y = POS
    s, w, h = 0.28, 280, 120
    x0, y0 = x - w * s / 2, 206 - h * s
    closed = pictures.write("s22_thumb_a1.svg", (x0 - 6, y0 - 8, w * s + 12, h * s + 14), box(x0, y0, w * s, h * s, s))
    opened = pictures.write("s22_thumb_a2.svg", (x0 - 6, y0 - 24, w * s + 12, h * s + 30),
                            [lid_open(x0, y0, w * s, s), box(x0, y0, w * s, h * s, s, open_=True)])
    return thumb_clip(POS, closed, opened, inst("Item3_4", name="obj4_0", x=0, y=y0 - y + 4, scale=0.42, frames=[2, 2]))


def inner(art):
    defs, back = closeup_oak("s22", top_y=330, seed=8)
    x, y, w, h = 190, 200, 320, 140
    bg = pictures.write("s22_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = pictures.write("s22_box.svg", (x - 10, y - 20, w + 20, h + 32), box(x, y, w, h, 1))
    opened = pictures.write("s22_box_open.svg", (x - 10, y - 6, w + 20, h + 20), box(x, y, w, h, 1, open_=True))
    lid = pictures.write("s22_lid_open.svg", (x - 6 - 350, -68, w + 12, 72), [translate(lid_open(x, 0, w, 1), -350, 0)])
    stage = lock_stage(pictures, SPOT, "22", WHEEL_Y, (30, 22))
    return closeup(art, "22", 4, y, WHEEL_Y, bg, shut, opened, lid, stage)


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner(art)}
