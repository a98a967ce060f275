"""Tools and hardware, each about 60 × 60 about its centre: screwdriver, cog, scissors, keys,
oil can, crank handle, lever, dial knob, star knob, ladder hook, pendulum."""
from artkit.svg import SW, at, circle, circle_d, ellipse, gear_path, group, holed, line, path, poly, rect, ring, shine, \
    star_points, stroke, tube

from ..room import P

STEEL, STEEL_LT, STEEL_DK = "#b9c2d6", "#e3e8f2", "#6f7a94"
SILVER, SILVER_DK = "#d4dbe8", "#7d879f"
RED, RED_DK = "#d1495b", "#8a2327"


def screwdriver():
    return group([
        rect(-4, -2.6, 32, 5.2, fill=STEEL, stroke=STEEL_DK, sw=2.5),
        poly([(28, -2.6), (33, -1.2), (33, 1.2), (28, 2.6)], fill=STEEL_DK, stroke=P.outline, sw=2),
        line(0, -0.8, 26, -0.8, stroke=STEEL_LT, sw=1.4),
        rect(-9, -5, 7, 10, r=1.5, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        path("M-33,-6.5 Q-35,0 -33,6.5 L-11,8 Q-8,0 -11,-8 Z", fill=P.lilac, stroke=P.lilac_dk, sw=SW),
        [line(x, -5, x, 5, stroke=P.lilac_dk, sw=1.6) for x in (-28, -23, -18)],
        shine("M-31,-4 L-13,-5.2", 1.8, 0.6),
    ], transform=at(0, 0, -45))


def cog():
    return [path(gear_path(0, 0, 27, 21, 10, hole=7), fill=P.gold, stroke=P.gold_dk, sw=SW),
            circle(0, 0, 13, stroke=P.gold_dk, sw=2.5),
            path("M-12,-16 A20,20 0 0,1 8,-19", stroke=P.gold_lt, sw=3)]


def scissors():
    blade = "M0,0 L30,-5 Q33,-2 30,1 Z"
    return group([
        group([path(blade, fill=STEEL, stroke=STEEL_DK, sw=2.5)], transform="rotate(-14)"),
        group([path(blade, fill=STEEL, stroke=STEEL_DK, sw=2.5)], transform="rotate(14) scale(1,-1)"),
        holed(circle_d(-16, -9, 9), [circle_d(-16, -9, 5)], fill=RED, stroke=RED_DK, sw=2.5),
        holed(circle_d(-16, 9, 9), [circle_d(-16, 9, 5)], fill=RED, stroke=RED_DK, sw=2.5),
        path("M-8,-6 L0,0 L-8,6", stroke=RED_DK, sw=5), path("M-8,-6 L0,0 L-8,6", stroke=RED, sw=2.5),
        circle(0, 0, 3, fill=P.gold, stroke=P.gold_dk, sw=1.5),
    ], transform=at(2, 0, -35))


def key(bow, colour, dark, light, length=40, teeth=((0, 8), (7, 5))):
    """A key along +x: bow parts drawn about (0, 0), the shaft to the right, teeth at its end."""
    x1 = length
    bits = [rect(x1 - 12 + dx, 3, 5, h, fill=colour, stroke=dark, sw=2) for dx, h in teeth]
    return [bits, rect(6, -3, x1 - 4, 6, r=2, fill=colour, stroke=dark, sw=2.5),
            line(9, -1, x1 - 2, -1, stroke=light, sw=1.4), bow]


def brass_key():
    bow = [holed(circle_d(0, 0, 12), [circle_d(0, 0, 5)], fill=P.gold, stroke=P.gold_dk, sw=2.5),
           path("M-7,-6 A9,9 0 0,1 5,-8", stroke=P.gold_lt, sw=2)]
    return group(key(bow, P.gold, P.gold_dk, P.gold_lt, 44, ((0, 9), (7, 6), (14, 9))), transform=at(-18, 0, -30))


def silver_key():
    pts = star_points(0, 0, 12, 5.5, n=5)
    bow = [poly(pts, fill=SILVER, stroke=SILVER_DK, sw=2.5), circle(0, 0, 3, fill=P.outline)]
    return group(key(bow, SILVER, SILVER_DK, "#ffffff", 30, ((0, 6), (6, 4))), transform=at(-12, 0, 30))


def winding_key():
    """A clock's winding key: butterfly wings on a square socket."""
    wing = "M0,0 C-4,-18 -22,-22 -20,-6 C-19,2 -8,4 0,0 Z"
    return group([
        rect(-5, 0, 10, 26, r=2, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        rect(-7.5, 22, 15, 10, r=2, fill=P.gold_dk, stroke=P.outline, sw=2),
        rect(-3, 25, 6, 5, fill=P.outline),
        path(wing, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        group([path(wing, fill=P.gold, stroke=P.gold_dk, sw=2.5)], transform="scale(-1,1)"),
        circle(0, 0, 5, fill=P.gold_lt, stroke=P.gold_dk, sw=2),
        path("M-14,-12 Q-10,-15 -6,-10", stroke=P.gold_lt, sw=2),
    ], transform=at(0, -6, 0, 0.95))


def oil_can():
    return [path("M6,-2 L30,-22", stroke=P.outline, sw=7), path("M6,-2 L30,-22", stroke=STEEL, sw=3.5),
            ellipse(0, 22, 22, 6, fill=P.iron_dk),
            path("M-20,22 L-20,6 Q-20,-6 0,-8 Q20,-6 20,6 L20,22 Z", fill="#c9503a", stroke="#7d2a1c", sw=SW),
            ellipse(0, -8, 9, 3, fill=STEEL, stroke=STEEL_DK, sw=2),
            rect(-3, -16, 6, 8, fill=STEEL, stroke=STEEL_DK, sw=2),
            path("M-20,4 Q-34,6 -30,-8 Q-27,-16 -18,-10", stroke="#7d2a1c", sw=6),
            path("M-20,4 Q-34,6 -30,-8 Q-27,-16 -18,-10", stroke="#c9503a", sw=3),
            path("M-14,10 L-14,18", stroke="#e98a6f", sw=3), rect(-20, 12, 40, 4, fill="#7d2a1c", opacity=0.5)]


def crank():
    """A winch crank: a bent iron arm with a wooden grip and a square socket."""
    return [tube("M-20,18 L-20,-4 L16,-4", P.iron, 7),
            rect(12, -12, 14, 16, r=2, fill=P.iron_dk, stroke=P.outline, sw=2.5),
            rect(16, -8, 6, 8, fill=P.outline),
            rect(-27, 14, 14, 16, r=5, fill=P.wood, stroke=P.wood_dk, sw=2.5),
            path("M-22,17 L-22,26", stroke=P.wood_lt, sw=2),
            stroke("M-18,12 L-18,-2 L10,-2", P.iron_lt, 2)]


def lever():
    """The lift's lever: a polished rod with a red ball grip and a toothed foot."""
    return group([
        tube("M0,26 L0,-18", STEEL, 6),
        stroke("M-1,22 L-1,-14", STEEL_LT, 2),
        circle(0, -22, 10, fill=RED, stroke=RED_DK, sw=SW),
        circle(-3, -25, 3, fill="#f08b97"),
        rect(-9, 22, 18, 10, r=2, fill=P.gold, stroke=P.gold_dk, sw=2.5),
        [rect(-8 + 6 * i, 31, 4, 4, fill=P.gold_dk) for i in range(3)],
    ], transform=at(0, -2, 25))


def dial_knob():
    """A safe's dial: numbered ring with a grip and a square shank behind."""
    return [rect(-6, 18, 12, 12, fill=STEEL_DK, stroke=P.outline, sw=2),
            circle(0, 0, 24, fill=P.iron, stroke=P.iron_dk, sw=SW),
            [line(20 * _c(a), 20 * _s(a), 24 * _c(a), 24 * _s(a), stroke=STEEL_LT, sw=2) for a in range(0, 360, 30)],
            circle(0, 0, 14, fill=STEEL, stroke=STEEL_DK, sw=2.5),
            [circle(9 * _c(a), 9 * _s(a), 2.2, fill=STEEL_DK) for a in range(0, 360, 45)],
            poly([(0, -26), (-4, -32), (4, -32)], fill=RED, stroke=RED_DK, sw=1.5),
            path("M-10,-8 A13,13 0 0,1 2,-13", stroke="#ffffff", sw=2, opacity=0.7)]


def spoked_handle():
    """A safe door's handle: three spokes with ball ends round a square-holed hub."""
    import math
    parts = []
    for a in (-90, 30, 150):
        x, y = 24 * math.cos(math.radians(a)), 24 * math.sin(math.radians(a))
        parts += tube(f"M0,0 L{x:.1f},{y:.1f}", STEEL, 6)
    for a in (-90, 30, 150):
        x, y = 26 * math.cos(math.radians(a)), 26 * math.sin(math.radians(a))
        parts += [circle(x, y, 6.5, fill=RED, stroke=RED_DK, sw=2.5), circle(x - 2, y - 2, 2, fill="#f08b97")]
    parts += [circle(0, 0, 10, fill=P.gold, stroke=P.gold_dk, sw=SW), rect(-3.5, -3.5, 7, 7, fill=P.outline)]
    return group(parts, transform=at(0, 2, 0))


def ladder_hook():
    """An iron double hook that hangs a ladder on a rail."""
    return [tube("M0,24 L0,-6", P.iron, 6),
            tube("M0,-6 Q0,-24 14,-24 Q26,-24 26,-12", P.iron, 6),
            tube("M0,-6 Q0,-24 -14,-24 Q-26,-24 -26,-12", P.iron, 6),
            poly([(26, -12), (22, -6), (30, -6)], fill=P.iron, stroke=P.outline, sw=2),
            poly([(-26, -12), (-22, -6), (-30, -6)], fill=P.iron, stroke=P.outline, sw=2),
            rect(-9, 18, 18, 12, r=3, fill=P.iron_dk, stroke=P.outline, sw=2.5),
            [circle(x, 24, 2, fill=STEEL) for x in (-4, 4)],
            stroke("M-2,20 L-2,-4", P.iron_lt, 2)]


def pendulum():
    """A clock pendulum: a rod with a brass bob, hung from its spring."""
    return group([
        rect(-3, -28, 6, 8, fill=STEEL_DK, stroke=P.outline, sw=2),
        tube("M0,-20 L0,12", P.gold_dk, 4),
        circle(0, 18, 13, fill=P.gold, stroke=P.gold_dk, sw=SW),
        circle(0, 18, 7, stroke=P.gold_dk, sw=2),
        path("M-8,11 A10,10 0 0,1 2,7", stroke=P.gold_lt, sw=2.5),
    ], transform=at(0, 0, 0, 1.0))


def _c(a):
    import math
    return round(math.cos(math.radians(a)), 4)


def _s(a):
    import math
    return round(math.sin(math.radians(a)), 4)
