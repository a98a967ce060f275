"""Tools and hardware: screwdriver, crowbar, gloves, shears, pencil, oil can, valve wheel, trowel,
cog, watering can, scissors, magnet."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import (SW, arc, at, circle, circle_d, ellipse, gear_path, group, holed, line, path, polar,
                        poly, rect, ring, shine, stroke, tube, union)

TEAL_DK = "#1d6e64"
TEAL_LT = "#5cc2b5"
CAN = "#2f6f8f"
CAN_LT = "#4d93b5"
WATER, WATER_LT = "#5fc3e4", "#d8f3fb"
MUSTARD, MUSTARD_DK = "#e2b13c", "#a87b17"


def screwdriver():
    return group([
        rect(-4, -2.6, 30, 5.2, fill=P.steel, stroke=P.ink, sw=2.5),
        poly([(26, -2.6), (31, -1.2), (31, 1.2), (26, 2.6)], fill=P.steel_dk, stroke=P.ink, sw=2),
        line(0, -0.8, 24, -0.8, stroke=P.steel_lt, sw=1.4),
        rect(-9, -5, 7, 10, r=1.5, fill=P.steel_dk, stroke=P.ink, sw=2.5),
        path("M-33,-6 Q-35,0 -33,6 L-11,7.5 Q-8,0 -11,-7.5 Z", fill=P.red, stroke=P.ink, sw=SW),
        [line(x, -4.5, x, 4.5, stroke=P.red_dk, sw=1.6) for x in (-28, -23, -18)],
        shine("M-31,-3.5 L-13,-4.8", 1.8, 0.6),
    ], transform=at(0, 0, -45))


def crowbar():
    d = "M-22,26 L15,-13 Q22,-21 16,-26 Q11,-29 6,-24"
    return [tube(d, P.iron, 7),
            stroke("M-20,22 L14,-13", P.iron_lt, 2),
            # the split claw at the straight end
            poly([(-25, 22), (-29, 27), (-26, 30), (-21, 27)], fill=P.iron_dk, stroke=P.ink, sw=2),
            path("M5,-24 L8,-20", stroke=P.ink, sw=2),
            group([rect(-5, -3.6, 9, 7.2, fill=P.red, stroke=P.ink, sw=2)], transform=at(-2, 6, -45))]


def glove(fill, dark):
    fingers = [("rect", (-9 + i * 5, -22 + abs(i - 1.5) * 3, 5.4, 16, 2.7)) for i in range(4)]
    shapes = fingers + [("path", "M-10,-10 L10,-10 L11,8 L-11,8 Z"),
                        ("rect", (-19, -8, 14, 5.4, 2.7))]
    return [union([("rect", (-19, -8, 14, 5.4, 2.7))], fill),
            union(shapes[:-1], fill),
            rect(-12.5, 6, 25, 10, r=2, fill=dark, stroke=P.ink, sw=2.5),
            [line(x, 7.5, x, 14.5, stroke=P.ink, sw=1, opacity=0.45) for x in (-7, -2, 3, 8)],
            [line(-6.5 + i * 5, -9, -6.5 + i * 5, -13, stroke=P.ink, sw=1.2, opacity=0.5) for i in range(3)]]


def gloves():
    return [group(glove(P.leaf, P.deep), transform=at(-8, -2, -18)),
            group(glove(MUSTARD, P.leaf), transform=at(9, 4, 14) + " scale(-1,1)")]


def shears():
    """Secateurs: a hooked blade over an anvil, orange handles with a spring."""
    return group([
        path("M-4,6 Q-14,18 -20,28", stroke=P.ink, sw=11),
        path("M-4,6 Q-14,18 -20,28", stroke=P.orange, sw=6),
        path("M4,6 Q12,18 16,29", stroke=P.ink, sw=11),
        path("M4,6 Q12,18 16,29", stroke=P.orange, sw=6),
        path("M-6,14 Q0,22 6,14", stroke=P.steel_dk, sw=2),
        path("M-2,4 Q-10,-8 -6,-22 Q-2,-28 2,-26 Q-1,-14 4,2 Z", fill=P.steel, stroke=P.ink, sw=SW),
        path("M1,4 Q6,-6 4,-18 Q9,-18 11,-10 Q11,-2 5,6 Z", fill=P.steel_dk, stroke=P.ink, sw=SW),
        shine("M-5,-18 Q-7,-8 -2,0", 1.5),
        circle(0, 4, 4.2, fill=P.brass, stroke=P.ink, sw=2.5),
        circle(0, 4, 1.4, fill=P.ink),
        line(-18, 25, -14.5, 19, stroke=P.orange_dk, sw=1.4), line(14, 25, 11.5, 19, stroke=P.orange_dk, sw=1.4),
    ], transform=at(2, -2, -30, 0.9))


def pencil():
    return group([
        poly([(-20, -5), (20, -5), (20, 5), (-20, 5)], fill=P.gold_lt, stroke=P.ink, sw=SW),
        rect(-20, -5, 40, 3.3, fill="#f6c744"),
        rect(-20, 1.7, 40, 3.3, fill="#d9a624"),
        line(-20, -1.7, 20, -1.7, stroke=P.ink, sw=0.8, opacity=0.4),
        line(-20, 1.7, 20, 1.7, stroke=P.ink, sw=0.8, opacity=0.4),
        poly([(-20, -5), (20, -5), (20, 5), (-20, 5)], stroke=P.ink, sw=SW),
        poly([(20, -5), (31, 0), (20, 5)], fill="#f0cf9a", stroke=P.ink, sw=2.5),
        poly([(27.5, -1.6), (32, 0), (27.5, 1.6)], fill=P.ink),
        rect(-27, -5.4, 7.5, 10.8, fill=P.steel, stroke=P.ink, sw=2.5),
        line(-24, -5, -24, 5, stroke=P.steel_dk, sw=1.2),
        path("M-27,-5 L-31,-5 Q-35,0 -31,5 L-27,5 Z", fill="#ef8fa0", stroke=P.ink, sw=2.5),
    ], transform=at(0, 0, -40))


def oil_can():
    """A squat oiler: round body, a brass cone and a long thin spout, the pump lever behind."""
    return [
        tube("M-6,-6 L-20,-16", P.iron, 3.5),
        circle(-22, -17, 4, fill=P.brass, stroke=P.ink, sw=2.2),
        tube("M0,-12 L27,-28", P.brass, 3.2, cap="butt"),
        path("M-22,24 Q-24,4 -10,0 L10,0 Q24,4 22,24 Z", fill=CAN, stroke=P.ink, sw=SW),
        ellipse(0, 24, 22, 4, fill=P.iron_dk, stroke=P.ink, sw=2.5),
        poly([(-11, 1), (-5, -13), (5, -13), (11, 1)], fill=P.brass, stroke=P.ink, sw=2.5),
        rect(-6, -16, 12, 4, r=1.5, fill=P.brass_dk, stroke=P.ink, sw=2),
        line(-20, 12, 20, 12, stroke=P.ink, sw=1.5, opacity=0.4),
        [circle(x, 12, 1.3, fill=P.brass) for x in (-14, -7, 0, 7, 14)],
        path("M-15,5 Q-19,10 -18,20", stroke=CAN_LT, sw=3),
        path("M-8,-2 L-4,-11", stroke=P.brass_lt, sw=1.6),
        circle(28, -28.5, 1.6, fill=P.gold_lt, stroke=P.ink, sw=1),
    ]


def valve_wheel():
    grips = [circle(*polar(0, 0, 23, a), 4.2, fill=P.red, stroke=P.ink, sw=2.5) for a in range(0, 360, 45)]
    spokes = [tube(f"M0,0 L{polar(0, 0, 22, a)[0]:.1f},{polar(0, 0, 22, a)[1]:.1f}", P.red, 4)
              for a in (-90, -18, 54, 126, 198)]
    return [grips,
            ring(0, 0, 26, 19, fill=P.red, stroke=P.ink, sw=SW),
            spokes,
            shine(arc(0, 0, 22.5, 200, 250), 2, 0.6),
            circle(0, 0, 8, fill=P.red, stroke=P.ink, sw=SW),
            rect(-3.5, -3.5, 7, 7, fill=P.ink),
            circle(-2.5, -4.5, 1.3, fill=P.red_lt)]


def trowel():
    return group([
        path("M-6,0 C-4,-12 6,-15 13,-14 L33,0 L13,14 C6,15 -4,12 -6,0 Z", fill=P.steel, stroke=P.ink, sw=SW),
        path("M-4,0 L28,0", stroke=P.steel_dk, sw=2),
        shine("M2,-9 Q8,-12 14,-11", 1.6),
        path("M-6,0 L-14,0", stroke=P.ink, sw=6), path("M-6,0 L-14,0", stroke=P.steel_dk, sw=3),
        rect(-35, -5, 22, 10, r=5, fill=P.wood, stroke=P.ink, sw=SW),
        rect(-16, -5.5, 4, 11, fill=P.brass, stroke=P.ink, sw=2),
        line(-31, -2, -19, -2, stroke=P.wood_lt, sw=1.8),
        circle(-31, 0, 1.2, fill=P.wood_dk),
    ], transform=at(0, 2, -40))


def cog():
    holes = [circle_d(*polar(0, 0, 12.5, a), 3.6) for a in range(0, 360, 72)]
    return [holed(gear_path(0, 0, 28, 21.5, 12), holes + [circle_d(0, 0, 4.5)], fill=P.brass, stroke=P.ink, sw=SW),
            path(arc(0, 0, 18, 0, 359.9), stroke=P.brass_dk, sw=1.6),
            path(arc(0, 0, 7.5, 0, 359.9), stroke=P.brass_dk, sw=1.6),
            shine(arc(0, 0, 19.5, 195, 255), 1.8, 0.7)]


def watering_can():
    return [
        path("M-18,-8 Q-20,-26 0,-26 Q18,-26 14,-8", stroke=P.ink, sw=8),
        path("M-18,-8 Q-20,-26 0,-26 Q18,-26 14,-8", stroke=P.teal, sw=4),
        tube("M10,10 L24,-14", P.teal, 5, cap="butt"),
        group([ellipse(0, 0, 3.5, 7, fill=TEAL_LT, stroke=P.ink, sw=2.5),
               [circle(0.5, dy, 0.9, fill=P.ink) for dy in (-3.5, 0, 3.5)]], transform=at(25, -16, -30)),
        path("M-20,-8 L16,-8 L18,24 L-22,24 Z", fill=P.teal, stroke=P.ink, sw=SW),
        # full to the brim: water in the mouth and a drop on the rose
        ellipse(-2, -8, 18, 4, fill=WATER, stroke=P.ink, sw=2.5),
        path("M-12,-9 Q-6,-11 0,-9", stroke=WATER_LT, sw=1.6),
        path("M31,-10 Q34,-5 31,-3 Q28,-5 31,-10 Z", fill=WATER, stroke=P.ink, sw=1.4),
        line(-21, 16, 17.5, 16, stroke=TEAL_DK, sw=2),
        path("M-16,-3 L-17,13", stroke=TEAL_LT, sw=3),
        [circle(x, 4, 1.4, fill=TEAL_DK) for x in (-8, 0, 8)],
    ]


def scissors():
    return group([
        path("M2,4 L-6,-27 L-1,-27 L5,2 Z", fill=P.steel, stroke=P.ink, sw=2.5),
        path("M-2,4 L6,-27 L1,-27 L-5,2 Z", fill=P.steel_lt, stroke=P.ink, sw=2.5),
        holed("M-3,5 Q-14,8 -15,18 Q-14,28 -6,26 Q1,23 0,8 Z", ["M-6,12 Q-11,14 -10,20 Q-8,23 -5,20 Q-3,15 -6,12 Z"],
              fill=P.blue, stroke=P.ink, sw=SW),
        holed("M3,5 Q14,8 15,18 Q14,28 6,26 Q-1,23 0,8 Z", ["M6,12 Q11,14 10,20 Q8,23 5,20 Q3,15 6,12 Z"],
              fill=P.blue, stroke=P.ink, sw=SW),
        path("M-12,16 Q-12,10 -6,9", stroke=P.blue_lt, sw=1.6),
        circle(0, 3, 2.6, fill=P.brass, stroke=P.ink, sw=1.8),
    ], transform=at(0, -1, 30, 1.15))


def magnet():
    d = "M-13,-14 L-13,4 Q-13,20 0,20 Q13,20 13,4 L13,-14"
    return group([
        tube(d, P.red, 11, cap="butt"),
        stroke("M-16,-12 L-16,4 Q-16,10 -12,15", P.red_lt, 2),
        rect(-21.5, -25, 17, 12, fill=P.steel, stroke=P.ink, sw=SW),
        rect(4.5, -25, 17, 12, fill=P.steel, stroke=P.ink, sw=SW),
        line(-19, -21, -7, -21, stroke=P.steel_lt, sw=1.5), line(7, -21, 19, -21, stroke=P.steel_lt, sw=1.5),
        # the pull
        [path(f"M{x},-29 Q{x + 2},-32 {x},-35", stroke=P.ink, sw=1.8, opacity=0.6) for x in (-14, 14)],
    ], transform=at(0, 5, 20))

