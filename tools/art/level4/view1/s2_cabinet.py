"""Spot 2: a small oak wall cabinet whose brass escutcheon has a star-shaped keyhole. The star
key (item 13) turns in it, the door swings open, and inside hangs the pine-cone weight (item 14)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, d_poly, line, path, poly, rect, shadow, star_points, translate
from artkit.symbols import area, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 2
POS = (575, 290)
pictures = Folder("level4/view1")


def escutcheon(cx, cy, s):
    return [circle(cx, cy, 16 * s, fill=P.brass, stroke=P.ink, sw=max(1.5, 3 * min(1, s * 1.5))),
            circle(cx, cy, 12 * s, stroke=P.brass_dk, sw=max(1, 2 * s)),
            path(d_poly(star_points(cx, cy, 9 * s, 4 * s)), fill=P.iron_dk)]


def carcass(x, y, w, h, s):
    """The cabinet's body: a moulded top, the frame, and the dark inside."""
    sw = max(2, 3 * min(1, s * 1.5))
    return [shadow(x + w / 2 + 6 * s, y + h + 6 * s, w * 0.5, 6 * s, 0.25),
            rect(x - 6 * s, y - 10 * s, w + 12 * s, 12 * s, r=3 * s, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            rect(x, y, w, h, r=3 * s, fill=P.oak, stroke=P.oak_dk, sw=sw),
            rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, fill="#24160b")]


def door(w, h, s):
    """The door drawn from its hinge (x = 0) to the right, panel and escutcheon."""
    sw = max(2, 3 * min(1, s * 1.5))
    return [rect(0, 0, w, h, r=3 * s, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            rect(12 * s, 12 * s, w - 24 * s, h - 24 * s, r=2 * s, fill=P.oak, stroke=P.oak_dk, sw=max(1.5, 2.5 * s)),
            line(18 * s, 20 * s, w - 18 * s, 22 * s, stroke=P.oak_lt, sw=max(1, 2 * s), opacity=0.6),
            [rect(-3 * s, yy, 8 * s, 18 * s, r=2 * s, fill=P.iron, stroke=P.ink, sw=max(1, 2 * s)) for yy in (14 * s, h - 32 * s)],
            escutcheon(w - 26 * s, h / 2, s)]


def thumb():
    x, y = POS
    s, w, h = 0.3, 230, 220
    x0, y0 = x - w * s / 2, y - h * s / 2
    closed = pictures.write("s2_thumb_a1.svg", (x0 - 6, y0 - 6, w * s + 14, h * s + 14),
                            [carcass(x0, y0, w * s, h * s, s), [p for p in translate(door(w * s, h * s, s), x0, y0)]])
    opened = pictures.write("s2_thumb_a2.svg", (x0 - 20, y0 - 6, w * s + 28, h * s + 14),
                            [carcass(x0, y0, w * s, h * s, s),
                             poly([(x0, y0), (x0 - 14, y0 + 6), (x0 - 14, y0 + h * s - 6), (x0, y0 + h * s)], fill=P.oak_lt,
                                  stroke=P.oak_dk, sw=2)])
    return thumb_clip(POS, closed, opened, inst("Item3_14", name="obj14_0", x=0, y=2, scale=0.5, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s2", floor_y=420, seed=5)
    x, y, w, h = 235, 100, 230, 270
    bg = pictures.write("s2_inner_bg.svg", (0, 0, 800, 480),
                        [back, carcass(x, y, w, h, 1),
                         rect(x + 20, y + 30, w - 40, 8, fill=P.oak_dk),        # the peg rail inside
                         circle(350, y + 46, 6, fill=P.brass, stroke=P.ink, sw=2)], defs)
    door_pic = pictures.write("s2_door.svg", (-6, -4, w + 12, h + 8), door(w, h, 1))
    last = 22
    return clip([
        pic(bg),
        inst("Item3_14", name="obj14_0", x=350, y=y + 120, scale=2.2, frames="a3"),
        pic(door_pic, x=x, y=y, frames=[1, last], keys=[key(11, scaleX=1), key(19, scaleX=-0.16, ease="in")]),
        arrive(13, (420, 300), (x + w - 26, y + h / 2), 2, 7, 11, s0=2.4, s1=1.4, r1=-90),
        flash(x + w - 26, y + h / 2, 8, 12, 0.8),
        area(x + w - 70, y + h / 2 - 50, 90, 100, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
