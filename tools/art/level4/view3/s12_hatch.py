"""Spot 12: an iron hatch in the wall, held shut by one big hex nut. The spanner (item 24) turns
the nut off, the hatch swings open, and in the niche lies a pocket watch (item 25)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, polar, poly, rect, shadow, translate
from artkit.symbols import area, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 12
POS = (96, 104)
pictures = Folder("level4/view3")
NUT = (420, 230)


def nut(cx, cy, r, s=1):
    return [poly([polar(cx, cy, r, a) for a in range(30, 390, 60)], fill=P.iron_lt, stroke=P.ink, sw=max(1.5, 3 * min(1, s * 1.6))),
            circle(cx, cy, r * 0.45, fill=P.iron_dk, stroke=P.ink, sw=max(1, 2 * s))]


def plate(w, h, s):
    """The hatch, drawn from its hinge (x = 0) to the right."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [rect(0, 0, w, h, r=6 * s, fill=P.iron, stroke=P.ink, sw=sw),
            rect(10 * s, 10 * s, w - 20 * s, h - 20 * s, r=4 * s, stroke=P.iron_lt, sw=max(1, 2.5 * s)),
            [circle(cx, cy, 5 * s, fill=P.iron_lt, stroke=P.ink, sw=max(1, 1.5 * s)) for cx in (16 * s, w - 16 * s)
             for cy in (16 * s, h - 16 * s)],
            [rect(-6 * s, yy, 14 * s, 24 * s, r=3 * s, fill=P.iron_dk, stroke=P.ink, sw=max(1, 2 * s)) for yy in (20 * s, h - 44 * s)]]


def frame(x, y, w, h, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [shadow(x + w / 2, y + h + 8 * s, w * 0.5, 6 * s, 0.2),
            rect(x - 12 * s, y - 12 * s, w + 24 * s, h + 24 * s, r=6 * s, fill=P.stone_dk, stroke=P.ink, sw=sw),
            rect(x, y, w, h, fill="#131418")]


def thumb():
    x, y = POS
    s, w, h = 0.26, 240, 200
    x0, y0 = x - w * s / 2, y - h * s / 2
    shut = pictures.write("s12_thumb_a1.svg", (x0 - 6, y0 - 6, w * s + 12, h * s + 14),
                          [frame(x0, y0, w * s, h * s, s), translate(plate(w * s, h * s, s), x0, y0),
                           nut(x0 + w * s * 0.75, y0 + h * s * 0.5, 24 * s, s)])
    opened = pictures.write("s12_thumb_a2.svg", (x0 - 22, y0 - 6, w * s + 28, h * s + 14),
                            [frame(x0, y0, w * s, h * s, s),
                             poly([(x0, y0), (x0 - 16, y0 + 8), (x0 - 16, y0 + h * s - 8), (x0, y0 + h * s)], fill=P.iron,
                                  stroke=P.ink, sw=2)])
    return thumb_clip(POS, shut, opened, inst("Item3_25", name="obj25_0", x=0, y=2, scale=0.4, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s12", floor_y=430, seed=23)
    x, y, w, h = 230, 130, 240, 200
    bg = pictures.write("s12_inner_bg.svg", (0, 0, 800, 480), [back, frame(x, y, w, h, 1)], defs)
    hatch = pictures.write("s12_plate.svg", (-8, -4, w + 12, h + 8), plate(w, h, 1))
    nut_pic = pictures.write("s12_nut.svg", (-30, -30, 60, 60), nut(0, 0, 26))
    last = 22
    return clip([
        pic(bg),
        inst("Item3_25", name="obj25_0", x=350, y=236, scale=1.8, frames="a3"),
        pic(hatch, x=x, y=y, frames=[1, last], keys=[key(13, scaleX=1), key(20, scaleX=-0.18, ease="in")]),
        pic(nut_pic, x=NUT[0], y=NUT[1], frames=[1, 12], keys=[key(3, rotation=0), key(9, rotation=-180, ease="out"),
                                                               key(12, y=NUT[1] + 200, alpha=0, ease="in")]),
        arrive(24, (NUT[0] + 80, NUT[1] + 80), (NUT[0], NUT[1] + 26), 2, 5, 10, s0=2.4, s1=1.6, r0=0, r1=0),
        flash(NUT[0], NUT[1], 8, 12, 0.8),
        area(NUT[0] - 50, NUT[1] - 50, 100, 100, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
