"""Spot 15: the launcher's firing box on its tripod. Its cover opens on the breech; the firing
cartridge (item 20) goes in, the breech shuts, and a pull on the red lanyard fires the rocket:
the zoom closes and the rocket flies (the rocket prop)."""
from artkit.svg import circle, ellipse, group, line, path, picture, poly, rect
from artkit.symbols import area, at_stage, clip, inst, pic

from ..kit import INK, P, arrive, dark_back, dashed, glow, hint_rect, plate, screw
from .rocket import rocket_body

SPOT = 15
POS = (432, 320)
SLOT = (350, 240)   # the breech's mouth in the close-up


def small_box(x, y, s):
    return [rect(x - 30 * s, y - 22 * s, 60 * s, 44 * s, r=6 * s, fill=P.brass, stroke=INK, sw=2.5),
            rect(x - 24 * s, y - 16 * s, 48 * s, 32 * s, r=4 * s, fill=P.brass_dk, stroke=INK, sw=2),
            path(f"M{x - 40 * s},{y} L{x - 30 * s},{y}", stroke=INK, sw=4),
            path(f"M{x + 30 * s},{y - 6 * s} q18,2 16,26", stroke=INK, sw=5), path(f"M{x + 30 * s},{y - 6 * s} q18,2 16,26",
                                                                                  stroke="#d1495b", sw=2.5),
            circle(x + 46 * s, y + 22 * s, 4 * s, fill="#d1495b", stroke=INK, sw=1.5)]


def thumb(art):
    x, y = POS
    p = picture("level2/view4/s15_thumb.svg", (x - 38, y - 28, 88, 62), small_box(x, y, 1))
    return clip([pic(p, **at_stage(POS))], frames=1, labels={"a1": 1})


def inner(art):
    defs, back = dark_back("s15d")
    sx, sy = SLOT
    bg = picture("level2/view4/s15_inner_bg.svg", (0, 0, 800, 480),
                 [back, plate(140, 90, 420, 300, r=24),
                  rect(164, 114, 372, 252, r=16, fill=P.brass_dk, stroke=INK, sw=3),
                  # a painted rocket on the plate's corner says what the box fires
                  group(rocket_body(), transform="translate(190,214) rotate(-20) scale(0.45)"),
                  [screw(x, y, 8) for x in (156, 544) for y in (106, 374)]], defs)
    cover = picture("level2/view4/s15_cover.svg", (160, 110, 380, 260),
                    [rect(164, 114, 372, 252, r=16, fill=P.brass, stroke=INK, sw=3),
                     rect(190, 140, 320, 200, r=12, stroke=P.brass_dk, sw=4),
                     path("M200,150 Q300,136 400,142", stroke=P.brass_lt, sw=5, opacity=0.7),
                     rect(330, 320, 40, 26, r=6, fill=P.brass_lt, stroke=INK, sw=2.5)])
    breech = picture("level2/view4/s15_breech.svg", (200, 150, 300, 200),
                     [rect(210, 170, 280, 150, r=20, fill="#3a3550", stroke=INK, sw=3),
                      ellipse(sx, sy, 34, 34, fill="#1b1424", stroke=P.brass, sw=6),
                      rect(240, 300, 220, 12, r=5, fill=P.brass, stroke=INK, sw=2)])
    shut = picture("level2/view4/s15_breech_shut.svg", (300, 190, 100, 100),
                   [circle(sx, sy, 38, fill=P.brass, stroke=INK, sw=3), circle(sx, sy, 24, fill=P.brass_lt, stroke=P.brass_dk, sw=2),
                    line(sx - 20, sy, sx + 20, sy, stroke=P.brass_dk, sw=5)])
    hint = picture("level2/view4/s15_hint.svg", (sx - 40, sy - 40, 80, 80), [hint_rect(sx - 24, sy - 30, 48, 60, 10)])
    lever_up = picture("level2/view4/s15_lever.svg", (430, 140, 120, 200),
                       [circle(470, 280, 14, fill=P.brass, stroke=INK, sw=3),
                        path("M470,280 L520,170", stroke=INK, sw=16), path("M470,280 L520,170", stroke="#d1495b", sw=10),
                        circle(522, 166, 16, fill="#d1495b", stroke=INK, sw=3)])
    pull = picture("level2/view4/s15_pull.svg", (490, 150, 90, 150),
                   [dashed("M540,168 Q566,226 530,282", colour=P.cream), path("M522,272 L530,284 L544,276", stroke=P.cream, sw=3)])
    sparks = picture("level2/view4/s15_sparks.svg", (-60, -60, 120, 120), glow(0, 0, 56, 0.9, "#ffd166"))
    last = 22
    return clip([
        pic(bg),
        pic(breech, frames=[2, last]),
        pic(hint, frames="a2", mouse=False),
        arrive(art.c.item(20), (sx + 180, sy + 140), (sx, sy), 3, 8, 1.6, until=9),
        pic(shut, frames=[10, last], keys=[{"frame": 10, "scale": 0.4, "x": sx * 0.6, "y": sy * 0.6},
                                          {"frame": 12, "scale": 1, "x": 0, "y": 0, "ease": "out"}]),
        pic(lever_up, frames=[2, last], keys=[{"frame": 13, "x": 0}, {"frame": 18, "x": 0}]),
        pic(sparks, x=sx, y=sy, frames=[15, last], mouse=False,
            keys=[{"frame": 15, "scale": 0.2}, {"frame": 19, "scale": 1.3}, {"frame": last, "scale": 0.9}]),
        pic(pull, frames="a4", mouse=False),
        pic(cover, frames="a1"),
        area((200, 140, 300, 200), name="clickmc", frames="a1"),
        area((sx - 70, sy - 70, 140, 140), name="hitMc", frames="a2"),
        area((460, 140, 100, 160), name="clickmc", frames="a4"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": 12, "a5": 13, "a6": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
