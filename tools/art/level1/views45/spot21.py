"""Spot 21: a thorny rose bush in a wooden planter, something brass glinting deep inside. With
the gloves on, the thorny canes are pushed aside and the music box can be lifted out."""
import math
import random

from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, ellipse, group, line, path, poly, rect, scaled, shadow
from artkit.contract import tap_areas
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, plank_wall, skirting, vignette


BOX = (150, 330, 400, 96)  # the planter in the close-up
BASE_L, BASE_R = (318, 336), (382, 336)  # where the two clumps of canes leave the soil
VIEW_X, VIEW_Y, VIEW_S = 610, 369, 0.32  # its top clear of the Right arrow
SPOT, POS = 21, (VIEW_X, VIEW_Y)
CANE = "#3d5a2a"


def thorns(pts, rnd, size=7):
    out = []
    for i in range(1, len(pts) - 1, 2):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i + 1]
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        side = 1 if rnd.random() < 0.5 else -1
        x, y = pts[i]
        out.append(poly([(x - dx / n * 3, y - dy / n * 3), (x + dx / n * 3, y + dy / n * 3),
                         (x + nx * side * size + dx / n * 4, y + ny * side * size + dy / n * 4)], fill="#a7b86a",
                        stroke=CANE, sw=1.5))
    return out


def cane(x0, y0, angle, length, bend, rnd):
    pts = []
    for k in range(12):
        t = k / 11
        a = math.radians(angle + bend * t)
        r = length * t
        pts.append((x0 + r * math.sin(a), y0 - r * math.cos(a)))
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return pts, [path(d, stroke=P.outline, sw=9), path(d, stroke=CANE, sw=5)] + thorns(pts, rnd)


def leaflet(x, y, a, s, fill):
    return group([path(f"M0,0 Q{8 * s},{-9 * s} {20 * s},0 Q{8 * s},{9 * s} 0,0 Z", fill=fill, stroke=P.outline, sw=2.5),
                  line(2 * s, 0, 16 * s, 0, stroke=P.outline, sw=1.5)], transform=f"translate({x:.1f},{y:.1f}) rotate({a:.0f})")


def rose(x, y, s):
    return [circle(x, y, 15 * s, fill=P.rose, stroke=P.rose_dk, sw=2.5),
            path(f"M{x - 8 * s},{y + 2 * s} Q{x},{y - 12 * s} {x + 8 * s},{y} Q{x},{y + 8 * s} {x - 4 * s},{y}", stroke=P.rose_dk, sw=2.5),
            circle(x + 1 * s, y - 1 * s, 4 * s, fill="#e06877")]


def clump(base, side, seed, flowers=True):
    """A clump of canes about its base point (0, 0), leaning to `side` (-1 left, 1 right)."""
    rnd = random.Random(seed)
    parts, tips = [], []
    for k in range(6):
        angle = side * (4 + k * 8) + rnd.uniform(-4, 4)
        length = rnd.uniform(190, 250)
        pts, drawn = cane(0, 0, angle, length, -side * rnd.uniform(8, 30), rnd)
        parts += drawn
        tips.append(pts)
    for pts in tips:
        for i in range(3, len(pts), 2):
            x, y = pts[i]
            parts.append(leaflet(x, y, rnd.uniform(0, 360), rnd.uniform(1.0, 1.5), rnd.choice([P.leaf, P.deep, P.fresh])))
    if flowers:
        for pts in tips[::2]:
            parts += rose(*pts[-1], 1.2)
        for pts in tips[1::2]:
            parts += rose(*pts[7], 0.9)
    return parts


def planter(x, y, w, h):
    return [shadow(x + w / 2, y + h + 2, w * 0.56, 12),
            rect(x, y, w, h, r=4, fill=P.wood, stroke=P.wood_dk),
            [line(x + 4, y + h * t, x + w - 4, y + h * t, stroke=P.wood_dk, sw=2) for t in (0.36, 0.68)],
            rect(x - 8, y - 8, w + 16, 18, r=4, fill=P.wood_lt, stroke=P.wood_dk),
            ellipse(x + w / 2, y - 2, w / 2 - 6, 7, fill=P.soil, stroke=P.soil_dk, sw=2.5)]


def mass(blobs, fill, stroke):
    """A bumpy mass of leaves: outlined circles, then the same circles again without outline."""
    return [circle(x, y, r, fill=fill, stroke=stroke, sw=6) for x, y, r in blobs] + \
           [circle(x, y, r, fill=fill) for x, y, r in blobs]


def back_foliage():
    rnd = random.Random(7)
    blobs = [(350 + 170 * math.cos(a) * rnd.uniform(0.7, 1.0), 210 + 110 * math.sin(a) * rnd.uniform(0.6, 1.0),
              rnd.uniform(44, 64)) for a in [i * 0.52 for i in range(12)]] + [(350, 210, 120), (300, 250, 90), (400, 250, 90)]
    parts = []
    for _ in range(70):
        x, y = rnd.uniform(180, 520), rnd.uniform(110, 320)
        parts.append(leaflet(x, y, rnd.uniform(0, 360), rnd.uniform(1.3, 1.9), rnd.choice([P.deep, P.leaf, P.deep])))
    for x, y in ((210, 170), (480, 150), (260, 120), (450, 260)):
        parts += rose(x, y, 1.0)
    return [mass([(x, min(y, 300), r) for x, y, r in blobs], "#2f5a34", P.outline), parts]


def glint():
    """The music box's brass corner and a sparkle, seen between the canes."""
    return [rect(326, 292, 48, 34, r=4, fill=P.brass, stroke=P.brass_dk),
            path("M350,270 l4,12 12,4 -12,4 -4,12 -4,-12 -12,-4 12,-4 Z", fill="#fff6cf", stroke=P.brass_dk, sw=1.5)]


def hollow():
    """The dark hollow in the middle of the bush once the canes are pushed aside."""
    return [ellipse(350, 268, 92, 70, fill="#1b3320", stroke=P.outline, sw=3),
            ellipse(350, 300, 70, 30, fill="#4a3222")]


def pictures():
    room = [glass_wall(300, rows=(110, 220)), plank_wall(70, 10, 630, 300), skirting(300), floor(330)]
    x, y, w, h = BOX
    write("view4/in21_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1), back_foliage(), glint()])
    write("view4/in21_hollow.svg", (255, 195, 190, 146), hollow())
    write("view4/in21_box.svg", (x - 12, y - 14, w + 24, h + 30), planter(*BOX))
    write("view4/in21_left.svg", (-120, -300, 330, 320), clump(BASE_L, 1, 3))
    write("view4/in21_right.svg", (-210, -300, 330, 320), clump(BASE_R, -1, 5))
    # the thumbnail: the bush shut, and parted with the box showing
    s = VIEW_S
    for name, spread in (("shut", 0), ("open", 46)):
        parts = [back_foliage(), glint() if not spread else hollow(),
                 group([clump(BASE_L, 1, 3)], transform=f"translate({BASE_L[0]},{BASE_L[1]}) rotate({-spread})"),
                 group([clump(BASE_R, -1, 5)], transform=f"translate({BASE_R[0]},{BASE_R[1]}) rotate({spread})"),
                 planter(*BOX)]
        write(f"view4/rose_{name}.svg", (-74, -84, 148, 130), scaled(parts, s, -350 * s, -330 * s))


def build(art):
    pictures()
    lx, ly = BASE_L
    rx, ry = BASE_R
    parted = [key(1, rotation=0), key(4, rotation=6, ease="in"), key(12, rotation=46, ease="out")]
    inner = clip([pic("level1/view4/in21_bg.svg"),
                    pic("level1/view4/in21_hollow.svg", frames=[5, 14], keys=[key(5, alpha=0), key(12, alpha=1)]),
                    pic("level1/view4/in21_left.svg", x=lx, y=ly, mouse=False,
                        keys=[dict(k, rotation=-k["rotation"]) for k in parted]),
                    pic("level1/view4/in21_right.svg", x=rx, y=ry, mouse=False, keys=parted),
                    inst("Item12_20", name="obj20_0", x=350, y=286, scale=1.3, frames=[14, 14]),
                    pic("level1/view4/in21_box.svg", mouse=False),
                    inst("Item12_12", x=350, y=220, frames=[2, 13], mouse=False,
                         keys=[key(2, alpha=0, scale=0.6), key(4, alpha=1, scale=1.2, ease="out"), key(8, x=330),
                               key(10, x=370, alpha=1), key(13, alpha=0, scale=1.4)]),
                    area(230, 160, 240, 170, name="hitMc", frames=[1, 1])],
                   frames=14, labels={"a1": 1, "a2": 2, "a3": 14})
    # the bush's top reaches under the Right arrow: its taps are the bush's, less the arrow's box
    thumb = clip([pic("level1/view4/rose_shut.svg", frames=[1, 1], mouse=False),
                  pic("level1/view4/rose_open.svg", frames=[2, 2], mouse=False),
                  tap_areas((POS[0] - 74, POS[1] - 84, 148, 130), POS),
                    inst("Item12_20", name="obj20_0", x=0, y=(286 - 330) * VIEW_S, scale=0.36, frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb21": thumb, "L12Inner21": inner}
