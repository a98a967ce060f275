"""Spot 23: an empty planter, its bare soil raked in furrows for seeds (nothing in it that looks
as if it could be taken: the notebook stays buried until the plant lifts it). Seeds sown, a plant
shoots up and lifts the notebook out on its broad leaves."""
import random

from artkit.palette import GARDEN_WALLS as P
from artkit.svg import ellipse, group, line, path, poly, rect, scaled, shadow
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, skirting, vignette


BOX = (130, 270, 440, 130)  # the planter's front in the close-up
SOIL_Y = 260  # a little below the middle of the soil's surface
STEM_X = 350
CRADLE_Y = 132  # where the lifted notebook rests
VIEW_X, VIEW_Y, VIEW_S = 150, 366, 0.34
SPOT, POS = 23, (VIEW_X, VIEW_Y)


def planter():
    x, y, w, h = BOX
    return [shadow(x + w / 2, y + h + 4, w * 0.56, 12),
            rect(x, y, w, h, r=5, fill=P.wood, stroke=P.wood_dk),
            [line(x + 4, y + h * t, x + w - 4, y + h * t, stroke=P.wood_dk, sw=2.5) for t in (0.34, 0.67)],
            [rect(x + dx, y - 4, 22, h + 8, r=3, fill=P.wood_lt, stroke=P.wood_dk) for dx in (-6, w - 16)],
            rect(x - 10, y - 14, w + 20, 18, r=4, fill=P.wood_lt, stroke=P.wood_dk)]


def bed():
    """The soil seen over the planter's rim, raked in furrows."""
    x, y, w, _ = BOX
    rnd = random.Random(9)
    parts = [poly([(x + 40, y - 66), (x + w - 40, y - 66), (x + w + 4, y - 8), (x - 4, y - 8)], fill=P.wood_dk, stroke=P.wood_dk),
             poly([(x + 52, y - 58), (x + w - 52, y - 58), (x + w - 10, y - 8), (x + 10, y - 8)], fill=P.soil, stroke=P.soil_dk, sw=2.5)]
    for _ in range(40):
        t = rnd.uniform(0.05, 0.95)
        px = x + 60 - 48 * t + rnd.uniform(0, w - 120 + 96 * t)
        parts.append(ellipse(px, y - 58 + 50 * t, rnd.uniform(3, 6), 2.5, fill=rnd.choice([P.soil_dk, P.soil_lt])))
    for k in range(3):  # furrows, ready for seeds
        yy = y - 46 + k * 14
        parts.append(path(f"M{x + 60 - k * 10},{yy} L{x + w - 60 + k * 10},{yy}", stroke=P.soil_dk, sw=2.5, opacity=0.7))
    return parts


def leaf(x, y, length, angle, fill=P.leaf):
    d = (f"M0,0 Q{length * 0.4},{-length * 0.42} {length},{-length * 0.08} Q{length * 0.5},{length * 0.36} 0,0 Z")
    vein = f"M3,0 Q{length * 0.5},{-length * 0.12} {length * 0.9},{-length * 0.08}"
    return group([path(d, fill=fill, stroke=P.outline, sw=3), path(vein, stroke=P.outline, sw=2, opacity=0.6)],
                 transform=f"translate({x:.1f},{y:.1f}) rotate({angle:.1f})")


def plant(stage):
    """The plant at growth stage 1 (a sprout) … 4 (grown, its top leaves a cradle)."""
    base = SOIL_Y - 16
    top = {1: base - 30, 2: base - 70, 3: base - 100, 4: CRADLE_Y + 18}[stage]
    k = {1: 0.3, 2: 0.55, 3: 0.8, 4: 1.0}[stage]
    parts = [path(f"M{STEM_X},{base} Q{STEM_X - 14 * k},{(base + top) / 2} {STEM_X},{top}", stroke=P.outline, sw=10),
             path(f"M{STEM_X},{base} Q{STEM_X - 14 * k},{(base + top) / 2} {STEM_X},{top}", stroke=P.fresh, sw=6)]
    if stage >= 2:
        parts += [leaf(STEM_X - 4, base - 24, 60 * k, -160, P.leaf), leaf(STEM_X + 2, base - 30, 64 * k, -20, P.deep)]
    if stage >= 3:
        parts += [leaf(STEM_X - 2, base - 70 * k, 80 * k, -150, P.deep), leaf(STEM_X + 2, base - 76 * k, 84 * k, -30, P.leaf)]
    if stage == 4:
        parts += [leaf(STEM_X - 2, base - 44, 96, -170, P.leaf), leaf(STEM_X + 2, base - 50, 100, -8, P.fresh),
                  leaf(STEM_X - 4, top + 50, 70, -130, P.fresh), leaf(STEM_X + 4, top + 46, 74, -52, P.deep)]
    tip = 150 * k if stage >= 3 else 40 * k
    parts += [leaf(STEM_X, top, tip, -178, P.fresh), leaf(STEM_X, top, tip, -2, P.leaf)]
    if stage == 4:  # a flower beside the cradle
        parts += [path(f"M{STEM_X},{top + 40} Q{STEM_X + 70},{top - 10} {STEM_X + 96},{top - 60}", stroke=P.outline, sw=6),
                  path(f"M{STEM_X},{top + 40} Q{STEM_X + 70},{top - 10} {STEM_X + 96},{top - 60}", stroke=P.fresh, sw=3),
                  [ellipse(STEM_X + 96 + dx, top - 60 + dy, 12, 9, fill=P.sun, stroke="#c98a2b", sw=2.5)
                   for dx, dy in ((-12, 0), (12, 0), (0, -11), (0, 11))],
                  ellipse(STEM_X + 96, top - 60, 8, 8, fill="#8a5a34")]
    return parts


def seeds():
    rnd = random.Random(2)
    return [ellipse(rnd.uniform(-26, 26), rnd.uniform(-30, 30), 3, 2, fill=rnd.choice(["#6b4a32", P.cream, "#a86b3c"]),
                    stroke=P.ink, sw=1) for _ in range(14)]


def pictures():
    room = [glass_wall(300, rows=(110, 220)), skirting(300), floor(330)]
    write("view5/in23_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1), bed()])
    write("view5/in23_planter.svg", (BOX[0] - 12, BOX[1] - 16, BOX[2] + 24, BOX[3] + 36), planter())
    for st in (1, 2, 3, 4):
        write(f"view5/in23_plant{st}.svg", (0, 0, 800, 480), plant(st))
    write("view5/in23_seeds.svg", (-30, -34, 60, 68), seeds())
    s = VIEW_S
    for name, stage in (("shut", 0), ("open", 4)):
        parts = [bed(), plant(stage) if stage else [], planter()]
        write(f"view5/planter_{name}.svg", (-80, -56 if not stage else -104, 160, 82 if not stage else 130),
              scaled(parts, s, -350 * s, -350 * s))


def build(art):
    pictures()
    sow = [key(2, x=STEM_X - 40, y=96, rotation=0, alpha=0), key(3, alpha=1), key(4, rotation=-30, ease="out"),
           key(6, rotation=-10), key(7, rotation=-34), key(9, alpha=0)]
    fall = [key(3, x=STEM_X - 10, y=130, alpha=0), key(4, alpha=1), key(9, y=SOIL_Y - 20, alpha=0.8)]
    lift = [key(12, x=STEM_X + 90, y=SOIL_Y - 24, rotation=-14, scale=0.8), key(15, x=STEM_X + 20, y=190, rotation=-6),
            key(17, x=STEM_X, y=CRADLE_Y, rotation=0, scale=1.1)]
    inner = clip([pic("level1/view5/in23_bg.svg"),
                    pic("level1/view5/in23_plant1.svg", frames=[9, 11], mouse=False),
                    pic("level1/view5/in23_plant2.svg", frames=[12, 13], mouse=False),
                    pic("level1/view5/in23_plant3.svg", frames=[14, 16], mouse=False),
                    pic("level1/view5/in23_plant4.svg", frames=[17, 18], mouse=False),
                    inst("Item12_22", frames=[12, 17], mouse=False, keys=lift),
                    pic("level1/view5/in23_planter.svg", mouse=False),
                    pic("level1/view5/in23_seeds.svg", frames=[3, 9], mouse=False, keys=fall),
                    inst("Item12_8", frames=[2, 9], mouse=False, keys=sow),
                    area(STEM_X - 170, SOIL_Y - 110, 340, 150, name="hitMc", frames=[1, 1]),
                    inst("Item12_22", name="obj22_0", x=STEM_X, y=CRADLE_Y, scale=1.1, frames=[18, 18])],
                   frames=18, labels={"a1": 1, "a2": 2, "a3": 18})
    thumb = clip([pic("level1/view5/planter_shut.svg", frames=[1, 1]), pic("level1/view5/planter_open.svg", frames=[2, 2]),
                    inst("Item12_22", name="obj22_0", x=0, y=(CRADLE_Y - 350) * VIEW_S, scale=0.36, frames=[2, 2],
                         mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb23": thumb, "L12Inner23": inner}
