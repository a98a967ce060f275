"""Spot 14, the vines: a brick pier overgrown with ivy (thumbnail and close-up); the shears cut
it away and uncover a hollow in the wall where the pencil lies."""
import math
import random

from artkit.palette import BENCH_CORNER as P
from artkit.svg import ellipse, f, group, line, path, poly, rect
from artkit.symbols import area, pic

from . import write
from .room import bricks


SPOT, POS = 14, (282, 166)
A3 = 18
STEM = "#5b4a2a"


def smooth(pts):
    """A path through points, rounded with quadratic curves through the midpoints."""
    d = f"M{f(pts[0][0])},{f(pts[0][1])}"
    for (x0, y0), (x1, y1) in zip(pts[1:], pts[2:]):
        d += f" Q{f(x0)},{f(y0)} {f((x0 + x1) / 2)},{f((y0 + y1) / 2)}"
    d += f" L{f(pts[-1][0])},{f(pts[-1][1])}"
    return d


def leaf(x, y, size, angle, fill, sw):
    """An ivy leaf: three pointed lobes, its stalk at (x, y), pointing along angle."""
    s = size
    d = (f"M0,0 C{-s * 0.5},{-s * 0.1} {-s * 0.75},{-s * 0.55} {-s * 0.5},{-s * 0.62} "
         f"C{-s * 0.4},{-s * 0.85} {-s * 0.15},{-s * 1.05} 0,{-s * 1.1} "
         f"C{s * 0.15},{-s * 1.05} {s * 0.4},{-s * 0.85} {s * 0.5},{-s * 0.62} "
         f"C{s * 0.75},{-s * 0.55} {s * 0.5},{-s * 0.1} 0,0 Z")
    vein = f"M0,{-s * 0.05} L0,{-s * 0.8} M0,{-s * 0.35} L{-s * 0.3},{-s * 0.55} M0,{-s * 0.35} L{s * 0.3},{-s * 0.55}"
    return group([path(d, fill=fill, stroke=P.outline, sw=sw), path(vein, stroke=P.outline, sw=sw * 0.6, opacity=0.5)],
                 transform=f"translate({f(x)},{f(y)}) rotate({f(angle)})")


def along(pts, step):
    """Points every `step` units along a polyline, with the direction there."""
    out, carry = [], 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        a = math.degrees(math.atan2(y1 - y0, x1 - x0))
        t = carry
        while t < seg:
            out.append((x0 + (x1 - x0) * t / seg, y0 + (y1 - y0) * t / seg, a))
            t += step
        carry = t - seg
    return out


def growth(stems, leaf_size, step, sw, seed):
    """Stems with leaves along them, both sides in turn, in the room's three greens."""
    rng = random.Random(seed)
    woody = [path(smooth(s), stroke=STEM, sw=sw * 2.2) for s in stems]
    woody += [path(smooth(s), stroke="#8a7343", sw=sw * 0.7) for s in stems]
    leaves = []
    for s in stems:
        for i, (x, y, a) in enumerate(along(s, step)):
            side = 1 if i % 2 else -1
            ang = a + 90 + side * rng.uniform(40, 80)
            leaves.append(leaf(x, y, leaf_size * rng.uniform(0.8, 1.2), ang,
                               rng.choice((P.leaf, P.leaf, P.deep, P.fresh)), sw))
    return woody, leaves


def hollow(top, bottom, sw=3):
    """A gap where bricks have crumbled out of the wall: a row of missing bricks over a longer
    row, each given as (x0, x1, y0, y1) on the wall's own courses, with broken bits below."""
    (tx0, tx1, ty0, ty1), (bx0, bx1, by0, by1) = top, bottom
    h = by1 - ty0
    outline = [(tx0, ty0), (tx1, ty0), (tx1, ty1), (bx1, by0), (bx1, by1), (bx0, by1), (bx0, by0), (tx0, ty1)]
    return [poly(outline, fill="#2e160c", stroke=P.brick_dk, sw=sw),
            rect(tx0 + sw, ty0 + sw, tx1 - tx0 - 2 * sw, h * 0.16, fill="#1e0e07"),
            rect(bx0 + sw, by1 - h * 0.24, bx1 - bx0 - 2 * sw, h * 0.24 - sw, fill="#4a2415"),
            [poly([(x, by1 - sw), (x + h * 0.2, by1 - h * 0.16), (x + h * 0.34, by1 - sw)], fill="#8e4a30",
                  stroke=P.brick_dk, sw=sw * 0.7) for x in (bx0 + h * 0.15, bx1 - h * 0.6)]]


# ---------------------------------------------------------------- thumbnail (origin = the spot)

THUMB_TRUNK = [(2, 98), (0, 82), (3, 64), (0, 48)]
THUMB_STEMS = [[(0, 48), (-22, 30), (-14, 0), (-40, -30), (-26, -62), (-48, -96)],
               [(0, 48), (6, 20), (-4, -10), (16, -40), (4, -70), (18, -100)],
               [(0, 48), (24, 36), (40, 10), (34, -24), (58, -56), (50, -92)],
               [(-22, 30), (-54, 24), (-68, 44)], [(-14, 0), (-50, -10), (-66, -36)],
               [(40, 10), (64, 20), (70, 44)], [(34, -24), (66, -30)], [(4, -70), (-30, -88)]]


def thumb_pictures():
    woody, leaves = growth(THUMB_STEMS, 18, 11, 2.2, 14)
    woody.insert(0, [path(smooth(THUMB_TRUNK), stroke="#3e311b", sw=10), path(smooth(THUMB_TRUNK), stroke=STEM, sw=7)])
    stub = THUMB_TRUNK[:2] + [(2, 72)]
    stubs = [path(smooth(stub), stroke="#3e311b", sw=10), path(smooth(stub), stroke=STEM, sw=7),
             ellipse(2, 72, 4.5, 2, fill="#c9b27a", stroke="#3e311b", sw=2)]
    tufts = [leaf(x, y, 14, a, c, 2) for x, y, a, c in
             ((-66, 40, -60, P.leaf), (-60, -80, -30, P.deep), (64, -70, 40, P.leaf), (60, 60, 70, P.fresh),
              (-18, 78, -40, P.leaf), (28, 80, 30, P.deep))]
    return {
        "vines": write("vines_thumb.svg", (-78, -104, 156, 204), [woody, leaves]),
        "cleared": write("vines_thumb_cleared.svg", (-72, -30, 144, 130),
                         [hollow((-2, 32, -8, 8), (-19, 49, 8, 24), 2.5), stubs, tufts]),
    }


def thumb_symbol(p):
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
        pic(p["vines"], frames=[1, 1]),
        pic(p["cleared"], frames=[2, 2]),
        {"name": "obj15_0", "symbol": "Item12_15", "x": 15, "y": 12, "scale": 0.8, "frames": [2, 2]},
    ]}


# ---------------------------------------------------------------- close-up

TRUNK = [(352, 500), (346, 440), (352, 380), (344, 330)]
IN_STEMS = [[(344, 330), (300, 290), (320, 220), (260, 150), (300, 70), (250, -10)],
            [(344, 330), (360, 270), (340, 200), (400, 130), (370, 50), (420, -10)],
            [(344, 330), (420, 300), (470, 230), (450, 150), (530, 90), (520, 0)],
            [(300, 290), (220, 300), (150, 350), (80, 330)], [(320, 220), (200, 210), (120, 150)],
            [(260, 150), (170, 110), (110, 50)], [(340, 200), (260, 250), (200, 260)],
            [(470, 230), (560, 270), (620, 240), (690, 280)], [(450, 150), (580, 140), (680, 90)],
            [(400, 130), (470, 80)], [(420, 300), (540, 340), (640, 350)], [(300, 70), (200, 30)]]
SNIP = (340, 358)  # where the shears close on the trunk


def shears_half(upper):
    """One half of the shears, pivot at the origin, pointing right (blade) and left (handle)."""
    sgn = -1 if upper else 1
    blade = f"M0,0 L74,{sgn * -3} Q92,{sgn * 2} 84,{sgn * 8} L0,{sgn * 9} Z"
    handle = f"M0,{sgn * 3} Q-40,{sgn * 22} -78,{sgn * 20} Q-90,{sgn * 12} -80,{sgn * 4} Q-40,{sgn * 4} 0,{sgn * -2} Z"
    return [path(handle, fill="#d1495b", stroke="#7a2230"),
            path(blade, fill=P.steel, stroke=P.steel_dk), line(10, sgn * 2, 70, sgn * 1, stroke="#ffffff", sw=2, opacity=0.6)]


def inner_pictures():
    wall = [bricks(0, 0, 800, 480, h=40, w=90), rect(0, 0, 800, 480, fill=P.ink, opacity=0.06)]
    woody, leaves = growth(IN_STEMS, 44, 36, 3, 41)
    trunk = [path(smooth(TRUNK), stroke="#3e311b", sw=30), path(smooth(TRUNK), stroke=STEM, sw=24),
             path(smooth([(x + 5, y) for x, y in TRUNK]), stroke="#8a7343", sw=4)]
    woody = [trunk, [path(smooth(s[:3]), stroke=STEM, sw=12) for s in IN_STEMS[:3]], woody]
    stub = TRUNK[:3] + [(349, 372)]
    stubs = [path(smooth(stub), stroke="#3e311b", sw=30), path(smooth(stub), stroke=STEM, sw=24),
             ellipse(349, 372, 12, 5, fill="#c9b27a", stroke="#3e311b", sw=3)]
    remnants = [leaf(x, y, 40, a, c, 3) for x, y, a, c in
                ((30, 60, 60, P.leaf), (10, 300, 80, P.deep), (770, 120, -70, P.leaf), (790, 380, -90, P.fresh),
                 (60, 460, 30, P.leaf), (700, 470, -30, P.deep), (420, 0, 170, P.fresh), (250, 0, 190, P.deep))]
    remnants += [path(smooth([(0, 200), (40, 190), (60, 160)]), stroke=STEM, sw=5),
                 path(smooth([(800, 250), (760, 240), (740, 200)]), stroke=STEM, sw=5)]
    return {
        "wall": write("vines_in_wall.svg", (0, 0, 800, 480), wall),
        "hollow": write("vines_in_hollow.svg", (264, 194, 192, 92), hollow((315, 405, 200, 240), (270, 450, 240, 280))),
        "vines": write("vines_in_vines.svg", (0, -20, 800, 520), [woody, leaves]),
        "stubs": write("vines_in_stubs.svg", (300, 350, 100, 130), stubs),
        "remnants": write("vines_in_remnants.svg", (0, 0, 800, 480), remnants),
        "shear_top": write("vines_in_shear_top.svg", (-96, -30, 196, 44), shears_half(True)),
        "shear_bot": write("vines_in_shear_bot.svg", (-96, -14, 196, 44), shears_half(False)),
    }


def inner_symbol(p):
    sx, sy = SNIP
    fade = {"frame": A3 - 1, "alpha": 0}
    return {"frames": A3, "labels": {"a1": 1, "a2": 2, "a3": A3}, "children": [
        pic(p["wall"]),
        pic(p["hollow"]),  # from the first look: the dark gap shows between the leaves
        pic(p["remnants"]),
        pic(p["stubs"], frames=[2, A3]),
        pic(p["vines"], frames=[1, A3 - 1],
            keys=[{"frame": 1, "y": 0, "alpha": 1}, {"frame": 6, "y": 0, "alpha": 1, "ease": "in"}, {"frame": A3 - 1, "y": 380, "alpha": 0}]),
        pic(p["shear_top"], frames=[2, A3 - 1], x=sx - 10, y=sy,
            keys=[{"frame": 2, "rotation": -26, "alpha": 1}, {"frame": 6, "rotation": 0, "ease": "hold"},
                  {"frame": 10, "alpha": 1}, fade]),
        pic(p["shear_bot"], frames=[2, A3 - 1], x=sx - 10, y=sy,
            keys=[{"frame": 2, "rotation": 26, "alpha": 1}, {"frame": 6, "rotation": 0, "ease": "hold"},
                  {"frame": 10, "alpha": 1}, fade]),
        area((240, 160, 220, 210), frames=[1, 1], name="hitMc"),
    ]}


def build(art):
    return {"L12Thumb14": thumb_symbol(thumb_pictures()), "L12Inner14": inner_symbol(inner_pictures())}
