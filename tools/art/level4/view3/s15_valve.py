"""Spot 15: a little cistern hatch by the floor, its wheel rusted fast. Oiled (item 6) the wheel
turns, the hatch opens, and inside lies a screwdriver (item 9)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, path, polar, rect, ring, shadow, translate, tube
from artkit.symbols import area, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 15
POS = (96, 350)
pictures = Folder("level4/view3")
RUST, RUST_DK, RUST_LT = "#8a4224", "#4a2212", "#c96a2e"
WHEEL = (420, 230)


def handwheel(r, rusty=True):
    """The hatch's handwheel: bare iron, or rusted fast, flaking orange over dark pits, rust run
    down from its rim."""
    c, d = (RUST, RUST_DK) if rusty else (P.stone_lt, P.iron_dk)
    spokes = [tube(f"M0,0 L{polar(0, 0, r - 4, a)[0]:.1f},{polar(0, 0, r - 4, a)[1]:.1f}", c, max(3, r * 0.14)) for a in (0, 120, 240)]
    parts = [ring(0, 0, r, r * 0.78, fill=c, stroke=P.ink, sw=3), spokes, circle(0, 0, r * 0.24, fill=c, stroke=P.ink, sw=3)]
    if rusty:
        runs = [path(f"M{x:.1f},{y:.1f} q{-1.5 * k:.1f},{r * 0.3:.1f} 0,{r * (0.35 + 0.12 * k):.1f}", stroke=RUST, sw=max(1.5, r * 0.05),
                     opacity=0.95) for k, (x, y) in enumerate(polar(0, 0, r * 0.95, a) for a in (70, 95, 118))]
        flakes = [circle(*polar(0, 0, r * 0.89, a), r * w, fill=RUST_LT) for a, w in
                  ((10, 0.07), (48, 0.05), (75, 0.08), (140, 0.06), (168, 0.09), (222, 0.05), (255, 0.08), (318, 0.06))]
        pits = [circle(*polar(0, 0, r * 0.87, a), r * 0.045, fill=d) for a in (30, 100, 200, 290, 340)]
        spots = [circle(*polar(0, 0, r * f, a), r * 0.05, fill=RUST_LT) for a, f in ((8, 0.5), (125, 0.6), (236, 0.45))]
        parts = [runs] + parts + [flakes, pits, spots, circle(r * 0.05, -r * 0.04, r * 0.1, fill=RUST_LT)]
    return parts


def tank(x, y, w, h, s, open_=False):
    sw = max(1.5, 3 * min(1, s * 1.6))
    # a grey iron cistern, so that the rust of its wheel stands out from it
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.55, 6 * s, 0.3),
             rect(x, y, w, h, r=18 * s, fill=P.iron_lt, stroke=P.ink, sw=sw),
             [line(x + 6 * s, y + h * f, x + w - 6 * s, y + h * f, stroke=P.ink, sw=max(1, 2 * s), opacity=0.5) for f in (0.2, 0.8)],
             [circle(x + w * f, y + h * g, 3.5 * s, fill=P.iron, stroke=P.ink, sw=max(1, 1.2 * s)) for f in (0.12, 0.88) for g in (0.2, 0.8)]]
    hx, hy, hw, hh = x + w * 0.18, y + h * 0.26, w * 0.5, h * 0.48
    parts.append(rect(hx, hy, hw, hh, r=6 * s, fill="#1a1008" if open_ else P.stone_lt, stroke=P.ink, sw=sw))
    return parts


def thumb():
    x, y = POS
    s, w, h = 0.26, 300, 180
    x0, y0 = x - w * s / 2, y - h * s / 2
    a1 = pictures.write("s15_thumb_a1.svg", (x0 - 6, y0 - 4, w * s + 12, h * s + 12),
                        [tank(x0, y0, w * s, h * s, s), translate(handwheel(14), x0 + w * s * 0.76, y0 + h * s * 0.5)])
    a2 = pictures.write("s15_thumb_a2.svg", (x0 - 6, y0 - 4, w * s + 12, h * s + 12),
                        [tank(x0, y0, w * s, h * s, s, open_=True), translate(handwheel(14, rusty=False), x0 + w * s * 0.76, y0 + h * s * 0.5)])
    return thumb_clip(POS, a1, a2, inst("Item3_9", name="obj9_0", x=-8, y=0, scale=0.36, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s15", floor_y=380, seed=29)
    x, y, w, h = 110, 120, 440, 240
    bg = pictures.write("s15_inner_bg.svg", (0, 0, 800, 480), [back, tank(x, y, w, h, 1, open_=True)], defs)
    door = pictures.write("s15_hatch.svg", (-4, -4, w * 0.5 + 8, h * 0.48 + 8),
                          [rect(0, 0, w * 0.5, h * 0.48, r=6, fill=P.stone_lt, stroke=P.ink),
                           rect(12, 12, w * 0.5 - 24, h * 0.48 - 24, r=4, stroke=P.iron, sw=3)])
    hx, hy = x + w * 0.18, y + h * 0.26
    rusty = pictures.write("s15_wheel_rusty.svg", (-64, -64, 128, 160), handwheel(60))
    clean = pictures.write("s15_wheel.svg", (-64, -64, 128, 128), handwheel(60, rusty=False))
    drops = pictures.write("s15_oil.svg", (-10, -20, 20, 40), [path("M0,-16 Q8,0 0,8 Q-8,0 0,-16 Z", fill="#d9a93f", stroke=P.ink, sw=2)])
    wx, wy = x + w * 0.82, y + h * 0.5
    last = 24
    return clip([
        pic(bg),
        inst("Item3_9", name="obj9_0", x=hx + w * 0.25, y=hy + h * 0.24, scale=1.6, frames="a3"),
        pic(door, x=hx, y=hy, frames=[1, last], keys=[key(15, scaleX=1), key(21, scaleX=-0.15, ease="in")]),
        pic(rusty, x=wx, y=wy, frames=[1, 9]),
        pic(clean, x=wx, y=wy, frames=[10, last], keys=[key(10, rotation=0), key(16, rotation=200, ease="out")]),
        inst("Item3_6", x=wx + 40, y=wy - 80, scale=1.8, rotation=-20, frames=[2, 9], mouse=False,
             keys=[key(2, x=wx + 120, y=wy + 60, alpha=0.4, scale=2.4), key(5, x=wx + 40, y=wy - 80, alpha=1, scale=1.8, ease="out"),
                   key(9, rotation=-40)]),
        [pic(drops, x=wx, y=wy - 40, frames=[5 + i, 9 + i], mouse=False, keys=[key(5 + i, y=wy - 50, alpha=1), key(9 + i, y=wy, alpha=0)])
         for i in (0, 2)],
        flash(wx, wy, 9, 13, 1.0),
        area(wx - 70, wy - 70, 140, 140, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
