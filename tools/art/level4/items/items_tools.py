"""Tools and fittings: the crank handle, oil can, letter opener, screwdriver, pliers, crowbar,
pocket knife, iron hook and spanner."""
from artkit.palette import TOWER_THINGS as P
from artkit.svg import SW, at, circle, circle_d, ellipse, group, holed, line, path, poly, rect, shine, stroke, tube


def crank():
    """A crank handle: a square-socket shaft, the bent arm, a turned oak grip."""
    return group([
        tube("M-22,16 L-22,-10 L14,-10", P.steel_dk, 6),
        stroke("M-23.5,12 L-23.5,-8.5 L12,-8.5", P.steel_lt, 1.6),
        rect(-27, 12, 10, 12, r=2, fill=P.steel, stroke=P.ink, sw=2.5),
        rect(-24.5, 18, 5, 4, fill=P.ink),
        rect(10, -17, 18, 14, r=6, fill=P.oak, stroke=P.ink, sw=SW),
        line(13, -13, 25, -13, stroke=P.oak_lt, sw=1.8),
        circle(14, -10, 3.4, fill=P.brass, stroke=P.ink, sw=2),
    ], transform=at(0, 0, -8))


def oil_can():
    """A copper oiler with a long thin spout and a thumb pump."""
    return [
        tube("M4,-10 L28,-26", P.brass, 3, cap="butt"),
        circle(28.5, -26.5, 1.8, fill=P.amber, stroke=P.ink, sw=1.2),
        path("M-20,24 Q-23,2 -8,-2 L8,-2 Q23,2 20,24 Z", fill=P.copper, stroke=P.ink, sw=SW),
        ellipse(0, 24, 20, 4, fill=P.copper_dk, stroke=P.ink, sw=2.5),
        poly([(-9, -1), (-4, -14), (4, -14), (9, -1)], fill=P.brass, stroke=P.ink, sw=2.5),
        rect(-5, -18, 10, 4, r=1.5, fill=P.brass_dk, stroke=P.ink, sw=2),
        path("M-10,-14 Q-22,-18 -22,-6", stroke=P.ink, sw=6), path("M-10,-14 Q-22,-18 -22,-6", stroke=P.steel, sw=2.5),
        path("M-14,4 Q-18,10 -17,19", stroke=P.copper_lt, sw=3),
        line(-19, 14, 19, 14, stroke=P.copper_dk, sw=2),
    ]


def letter_opener():
    """A slim silver blade with a brass cross-guard and a round pommel."""
    return group([
        path("M-6,-3 L28,-1 L33,0 L28,1 L-6,3 Z", fill=P.steel_lt, stroke=P.ink, sw=2.5),
        line(-4, 0, 28, 0, stroke=P.steel_dk, sw=1.2),
        rect(-10, -9, 5, 18, r=2, fill=P.brass, stroke=P.ink, sw=2.5),
        rect(-26, -3.5, 16, 7, r=3, fill=P.red_dk, stroke=P.ink, sw=2.5),
        [line(x, -3, x, 3, stroke=P.brass, sw=1.5) for x in (-22, -17, -13)],
        circle(-29, 0, 4.5, fill=P.brass, stroke=P.ink, sw=2.5),
        shine("M2,-1.5 L24,-0.8", 1.2, 0.8),
    ], transform=at(0, 0, -42))


def screwdriver():
    return group([
        rect(-4, -2.6, 30, 5.2, fill=P.steel, stroke=P.ink, sw=2.5),
        poly([(26, -2.6), (31, -1), (31, 1), (26, 2.6)], fill=P.steel_dk, stroke=P.ink, sw=2),
        line(0, -0.8, 24, -0.8, stroke=P.steel_lt, sw=1.4),
        rect(-9, -5, 7, 10, r=1.5, fill=P.brass, stroke=P.ink, sw=2.5),
        path("M-33,-6 Q-35,0 -33,6 L-11,7.5 Q-8,0 -11,-7.5 Z", fill=P.amber, stroke=P.ink, sw=SW),
        [line(x, -4.5, x, 4.5, stroke=P.amber_dk, sw=1.6) for x in (-28, -23, -18)],
        shine("M-31,-3.5 L-13,-4.8", 1.8, 0.6),
    ], transform=at(0, 0, 45))


def pliers():
    """Cutting pliers: steel jaws, red dipped grips splayed apart."""
    return group([
        path("M-3,-4 Q-9,-16 -6,-27 L-1,-26 Q-2,-14 2,-4 Z", fill=P.steel, stroke=P.ink, sw=2.5),
        path("M3,-4 Q9,-16 6,-27 L1,-26 Q2,-14 -2,-4 Z", fill=P.steel_lt, stroke=P.ink, sw=2.5),
        path("M-3,2 Q-12,14 -16,28", stroke=P.ink, sw=10), path("M-3,2 Q-12,14 -16,28", stroke=P.red, sw=5),
        path("M3,2 Q12,14 16,28", stroke=P.ink, sw=10), path("M3,2 Q12,14 16,28", stroke=P.red, sw=5),
        stroke("M-5,8 Q-10,16 -13,24", P.red_lt, 1.4),
        circle(0, -1, 5, fill=P.steel_dk, stroke=P.ink, sw=2.5),
        circle(0, -1, 1.6, fill=P.ink),
    ], transform=at(0, 0, -25, 0.95))


def crowbar():
    d = "M-22,26 L15,-13 Q22,-21 16,-26 Q11,-29 6,-24"
    return [tube(d, P.iron, 7),
            stroke("M-20,22 L14,-13", P.iron_lt, 2),
            poly([(-25, 22), (-29, 27), (-26, 30), (-21, 27)], fill=P.iron_dk, stroke=P.ink, sw=2),
            path("M5,-24 L8,-20", stroke=P.ink, sw=2),
            group([rect(-6, -3.6, 12, 7.2, fill=P.red, stroke=P.ink, sw=2)], transform=at(-6, 10, -45))]


def pocket_knife():
    """A folding knife, open: a broad pointed blade with a curved edge, swung out at an angle
    from a plump oak handle with brass bolsters and rivets, so it never reads as a screwdriver."""
    blade = group([
        path("M0,-6 L22,-6 Q32,-6 38,-1 Q30,6 14,7 L0,6 Z", fill=P.steel_lt, stroke=P.ink, sw=2.5),
        path("M4,3 L14,4 Q28,3 35,-1", stroke="#ffffff", sw=1.3, opacity=0.8),      # the ground edge
        line(4, -3.5, 22, -3.5, stroke=P.steel_dk, sw=1.2),
        circle(6, -1, 1.6, fill=P.steel_dk),                                          # the nail nick
    ], transform=at(0, 0, -28))
    return group([
        blade,
        path("M-32,-2 Q-30,-8 -20,-8 L-2,-7 Q4,-6 4,0 Q4,7 -2,7 L-20,8 Q-30,8 -32,2 Z", fill=P.oak, stroke=P.ink, sw=SW),
        rect(-5, -7.5, 7, 15, r=2, fill=P.brass, stroke=P.ink, sw=2),
        rect(-33, -5, 5, 10, r=2, fill=P.brass, stroke=P.ink, sw=2),
        line(-24, -3.5, -10, -3.5, stroke=P.oak_lt, sw=1.6),
        [circle(x, 1.5, 1.6, fill=P.brass, stroke=P.ink, sw=1) for x in (-20, -12)],
        circle(-1.5, 0, 1.8, fill=P.ink),
    ], transform=at(4, 8, -20))


def hook():
    """An iron hook on a swivel ring, for the hoist's rope."""
    return [
        holed(circle_d(0, -20, 8), [circle_d(0, -20, 4)], fill=P.iron, stroke=P.ink, sw=SW),
        rect(-4, -13, 8, 8, r=2, fill=P.iron_lt, stroke=P.ink, sw=2.5),
        tube("M0,-6 L0,8 Q0,26 14,24 Q24,22 22,10", P.iron, 7),
        poly([(18, 12), (22, 4), (27, 11)], fill=P.iron, stroke=P.ink, sw=2.5),
        stroke("M-2,-2 L-2,9 Q-2,20 8,21", P.iron_lt, 1.8),
    ]


def spanner():
    """An open-ended spanner, the big jaw for the hatch's nut."""
    jaw = "M-6,-11 Q-14,-18 -14,-26 L-8,-30 L-6,-22 L4,-22 L6,-30 L12,-26 Q12,-18 4,-11 Z"
    return group([
        rect(-5, -12, 10, 40, r=4, fill=P.steel, stroke=P.ink, sw=SW),
        path(jaw, fill=P.steel, stroke=P.ink, sw=SW),
        holed("M-4,26 L4,26 L6,32 L-6,32 Z", [], fill=P.steel_dk, stroke=P.ink, sw=2),
        line(-1.5, -8, -1.5, 24, stroke=P.steel_lt, sw=1.6),
        circle(0, 20, 2.6, fill=P.steel_dk),
    ], transform=at(0, -2, 35))
