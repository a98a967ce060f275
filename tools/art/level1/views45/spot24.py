"""Spot 24: a dry lily in a pot, drooping, its bud shut. Watered, it straightens and its big
flower opens with the lantern sitting in its cup."""
import math

from artkit.palette import GARDEN_WALLS as P
from artkit.svg import ellipse, group, path, poly, rect, scaled, shadow
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, skirting, vignette


POT_X, POT_TOP = 350, 330
FLOWER = (350, 176)  # the open flower's cup
VIEW_X, VIEW_Y, VIEW_S = 536, 296, 0.32
SPOT, POS = 24, (VIEW_X, VIEW_Y)
DRY, DRY_DK = "#b7a45a", "#6e6230"
PETAL, PETAL_DK, PETAL_IN = "#fbe3ec", "#b0577a", "#f39bb8"


def pot():
    x, t = POT_X, POT_TOP
    return [shadow(x, 432, 100, 12),
            poly([(x - 84, t), (x + 84, t), (x + 64, 428), (x - 64, 428)], fill=P.terra, stroke=P.terra_dk),
            path(f"M{x - 56},{t + 30} L{x - 46},{418}", stroke=P.terra_lt, sw=7, opacity=0.7),
            rect(x - 96, t - 10, 192, 28, r=6, fill=P.terra_lt, stroke=P.terra_dk),
            ellipse(x, t - 8, 84, 9, fill=P.soil, stroke=P.soil_dk, sw=2.5)]


def blade(x, y, length, angle, bend, fill, stroke, w=0.16):
    """A long lily leaf from (x, y), leaning `angle` degrees from upright, bent by `bend`."""
    pts_l, pts_r = [], []
    for i in range(11):
        t = i / 10
        a = math.radians(angle + bend * t * t)
        half = length * w * math.sin(math.pi * min(t * 1.1, 1)) * (1 - t * 0.3)
        cx, cy = x + length * t * math.sin(a), y - length * t * math.cos(a)
        nx, ny = math.cos(a), math.sin(a)
        pts_l.append((cx - nx * half / 2, cy - ny * half / 2))
        pts_r.append((cx + nx * half / 2, cy + ny * half / 2))
    pts = pts_l + pts_r[::-1]
    d = "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts) + " Z"
    return path(d, fill=fill, stroke=stroke, sw=3)


def stem_path(tip, bend):
    x0, y0 = POT_X, POT_TOP - 10
    return f"M{x0},{y0} Q{x0 + bend},{(y0 + tip[1]) / 2} {tip[0]},{tip[1]}"


def plant(state):
    """"dry" (drooping, brown), "rising" (greening, half up) or "fresh" (upright, the flower open)."""
    dry = state == "dry"
    fill, stroke = (DRY, DRY_DK) if dry else (P.leaf, P.outline)
    droop = {"dry": 1.0, "rising": 0.5, "fresh": 0.0}[state]
    parts = []
    for ang, ln, c in ((-38, 190, fill), (34, 180, fill), (-16, 230, P.deep if not dry else DRY_DK), (18, 220, fill if dry else P.fresh)):
        lean = ang * (1.7 if droop == 1 else 0.8 + droop)
        parts.append(blade(POT_X + ang * 0.5, POT_TOP - 10, ln * (1 - 0.25 * droop), lean,
                           (70 if ang > 0 else -70) * droop + ang * 0.2, c if not dry else fill, stroke))
    tip = {"dry": (430, 200), "rising": (380, 160), "fresh": (FLOWER[0], FLOWER[1] + 30)}[state]
    parts += [path(stem_path(tip, -30 if state == "fresh" else 40), stroke=stroke, sw=9),
              path(stem_path(tip, -30 if state == "fresh" else 40), stroke=fill if dry else P.fresh, sw=5)]
    if state == "dry":  # the shut bud hanging down
        parts.append(group([path("M0,0 Q14,16 6,46 Q0,54 -6,46 Q-14,16 0,0 Z", fill="#c9b26a", stroke=DRY_DK, sw=3)],
                           transform=f"translate({tip[0]},{tip[1]}) rotate(-20)"))
    elif state == "rising":
        parts.append(group([path("M0,0 Q16,-16 8,-56 Q0,-64 -8,-56 Q-16,-16 0,0 Z", fill="#f6cbd8", stroke=PETAL_DK, sw=3)],
                           transform=f"translate({tip[0]},{tip[1]}) rotate(10)"))
    return parts


def petal(cx, cy, length, angle, fill, stroke, width=0.36):
    d = f"M0,0 Q{length * width},{-length * 0.45} 0,{-length} Q{-length * width},{-length * 0.45} 0,0 Z"
    return group([path(d, fill=fill, stroke=stroke, sw=3), path(f"M0,-6 L0,{-length * 0.7}", stroke=PETAL_IN, sw=3)],
                 transform=f"translate({cx},{cy}) rotate({angle})")


def flower(scale=1.0):
    """The open lily about its cup's centre (0, 0): six petals, stamens, a cup the lantern stands in."""
    back = [petal(0, 20, 120 * scale, a, PETAL, PETAL_DK) for a in (-75, -25, 25, 75)]
    front = [petal(0, 24, 100 * scale, a, "#fff3f7", PETAL_DK, 0.4) for a in (-120, 120)]
    stamens = [path(f"M0,10 Q{dx * 0.5},-20 {dx},{-44 * scale}", stroke=P.deep, sw=2.5) for dx in (-46, -24, 24, 46)]
    anthers = [ellipse(dx, -44 * scale, 6, 3.5, fill="#c8643b") for dx in (-46, -24, 24, 46)]
    cup = [ellipse(0, 30, 50 * scale, 18 * scale, fill="#f6cbd8", stroke=PETAL_DK, sw=3)]
    return back + stamens + anthers + cup, front


def water():
    drops = [path(f"M{x},{y} q5,8 0,12 q-5,-4 0,-12 Z", fill="#8fd3ea", stroke="#3d8fb0", sw=1.5)
             for x, y in ((0, 0), (10, 24), (-8, 40), (6, 62), (-4, 86), (12, 104))]
    return drops


def pictures():
    room = [glass_wall(300, rows=(110, 220)), skirting(300), floor(330)]
    write("view5/in24_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1)])
    write("view5/in24_pot.svg", (POT_X - 110, POT_TOP - 24, 220, 124), pot())
    for st in ("dry", "rising", "fresh"):
        write(f"view5/in24_plant_{st}.svg", (0, 0, 800, 480), plant(st))
    back, front = flower()
    write("view5/in24_flower.svg", (-140, -140, 280, 220), back)
    write("view5/in24_flower_front.svg", (-110, -30, 220, 110), front)
    write("view5/in24_water.svg", (-16, -6, 36, 126), water())
    s = VIEW_S
    for name, st in (("shut", "dry"), ("open", "fresh")):
        parts = [plant(st)]
        if st == "fresh":
            parts.append(group(back + front, transform=f"translate({FLOWER[0]},{FLOWER[1]})"))
        parts.append(pot())
        write(f"view5/lily_{name}.svg", (-62, -90 if st == "dry" else -104, 124, 148 if st == "dry" else 162),
              scaled(parts, s, -POT_X * s, -POT_TOP * s))


def build(art):
    pictures()
    fx, fy = FLOWER
    pour = [key(2, x=470, y=150, rotation=0, alpha=0), key(3, alpha=1), key(5, rotation=-28, ease="out"), key(11, rotation=-28),
            key(13, rotation=0, alpha=0)]
    rain = [key(4, x=420, y=200, alpha=0), key(5, alpha=1), key(11, y=236, alpha=1), key(12, alpha=0)]
    bloom = [key(13, scale=0.2, alpha=0.4), key(16, scale=0.8, alpha=1, ease="out"), key(20, scale=1.0)]
    inner = clip([pic("level1/view5/in24_bg.svg"),
                    pic("level1/view5/in24_plant_dry.svg", frames=[1, 8], mouse=False),
                    pic("level1/view5/in24_plant_rising.svg", frames=[9, 12], mouse=False),
                    pic("level1/view5/in24_plant_fresh.svg", frames=[13, 20], mouse=False),
                    pic("level1/view5/in24_flower.svg", x=fx, y=fy, frames=[13, 20], mouse=False, keys=bloom),
                    inst("Item12_23", name="obj23_0", x=fx, y=fy - 6, scale=1.1, frames=[20, 20]),
                    pic("level1/view5/in24_flower_front.svg", x=fx, y=fy, frames=[13, 20], mouse=False, keys=bloom),
                    pic("level1/view5/in24_pot.svg", mouse=False),
                    pic("level1/view5/in24_water.svg", frames=[4, 12], mouse=False, keys=rain),
                    inst("Item12_28", frames=[2, 13], mouse=False, keys=pour),
                    area(230, 150, 240, 190, name="hitMc", frames=[1, 1])],
                   frames=20, labels={"a1": 1, "a2": 2, "a3": 20})
    thumb = clip([pic("level1/view5/lily_shut.svg", frames=[1, 1]), pic("level1/view5/lily_open.svg", frames=[2, 2]),
                    inst("Item12_23", name="obj23_0", x=(fx - POT_X) * VIEW_S, y=(fy - 6 - POT_TOP) * VIEW_S, scale=0.36,
                         frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb24": thumb, "L12Inner24": inner}
