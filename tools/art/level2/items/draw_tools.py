"""Tools of the cabin: magnifying glass, marlinspike, scissors, screwdriver, crank handle, oil can,
hammer, pendulum. Each is drawn about 60 × 60 round the origin."""
from artkit.palette import CABIN_THINGS as P
from artkit.svg import SW, at, circle, ellipse, group, line, path, poly, rect, ring, shine, stroke, tube


def magnifier():
    return group([
        tube("M8,8 L26,26", P.wood, 8),
        stroke("M10,9 L24,23", P.wood_lt, 2.5),
        group([rect(-4, -5, 8, 10, r=2, fill=P.brass, stroke=P.ink, sw=2.5)], transform=at(8, 8, -45)),
        ring(-6, -6, 19, 14, fill=P.brass, stroke=P.ink, sw=SW),
        circle(-6, -6, 14, fill=P.sea_lt, opacity=0.55),
        path("M-15,-10 Q-13,-16 -7,-17", stroke="#ffffff", sw=3, opacity=0.85),
    ], transform=at(-1, -1, 0, 0.88))


def marlinspike():
    """A sailor's spike for opening knots: a long tapered steel point in a turned wooden grip."""
    return group([
        poly([(-6, -4), (27, -1), (27, 1), (-6, 4)], fill=P.steel, stroke=P.ink, sw=2.5),
        line(-4, -1.5, 22, -0.5, stroke=P.steel_lt, sw=1.5),
        rect(-12, -6, 7, 12, r=2, fill=P.brass, stroke=P.ink, sw=2.5),
        path("M-31,-5 Q-34,0 -31,5 L-24,7 Q-19,0 -24,-7 Z", fill=P.wood_dk, stroke=P.ink, sw=2.5),
        path("M-25,-7.5 Q-19,0 -25,7.5 L-13,7 Q-10,0 -13,-7 Z", fill=P.wood, stroke=P.ink, sw=2.5),
        circle(-33, 0, 3, fill=P.brass, stroke=P.ink, sw=2),
        shine("M-22,-4 L-15,-4.5", 1.8, 0.6),
    ], transform=at(0, 0, -40))


def scissors():
    return group([
        path("M-2,-2 L28,-9 L29,-6 L2,3 Z", fill=P.steel, stroke=P.ink, sw=2.5),
        path("M-2,2 L28,9 L29,6 L2,-3 Z", fill=P.steel_lt, stroke=P.ink, sw=2.5),
        ring(-16, -10, 10, 5.5, fill=P.red, stroke=P.ink, sw=2.5),
        ring(-16, 10, 10, 5.5, fill=P.red, stroke=P.ink, sw=2.5),
        path("M-8,-6 L-2,-2", stroke=P.ink, sw=6), path("M-8,-6 L-2,-2", stroke=P.red, sw=3),
        path("M-8,6 L-2,2", stroke=P.ink, sw=6), path("M-8,6 L-2,2", stroke=P.red, sw=3),
        circle(0, 0, 3, fill=P.brass, stroke=P.ink, sw=2),
    ], transform=at(2, 0, -35))


def screwdriver():
    return group([
        rect(-4, -2.8, 32, 5.6, fill=P.steel, stroke=P.ink, sw=2.5),
        poly([(28, -2.8), (33, -1.2), (33, 1.2), (28, 2.8)], fill=P.steel_dk, stroke=P.ink, sw=2),
        line(0, -0.8, 26, -0.8, stroke=P.steel_lt, sw=1.4),
        rect(-9, -5, 7, 10, r=1.5, fill=P.brass, stroke=P.ink, sw=2.5),
        path("M-33,-7 Q-36,0 -33,7 L-11,8 Q-8,0 -11,-8 Z", fill=P.sea, stroke=P.ink, sw=SW),
        [line(x, -5, x, 5, stroke=P.sea_dk, sw=1.6) for x in (-28, -23, -18)],
        shine("M-31,-4 L-13,-5", 1.8, 0.6),
    ], transform=at(0, 0, -45))


def crank():
    """A crank handle: a square socket, an iron arm bent twice, a wooden grip."""
    return [tube("M-20,18 L-20,4 L16,-12 L16,-22", P.steel_dk, 6),
            stroke("M-21,15 L-21,5 L15,-11", P.steel, 2),
            rect(-27, 14, 14, 14, r=2, fill=P.steel_dk, stroke=P.ink, sw=2.5),
            rect(-23, 18, 6, 6, fill=P.ink),
            rect(10, -30, 12, 14, r=4, fill=P.wood, stroke=P.ink, sw=2.5),
            line(13, -27, 13, -19, stroke=P.wood_lt, sw=2)]


def oil_can():
    return [path("M-14,-4 L-20,22 L12,22 L6,-4 Z", fill=P.red, stroke=P.ink, sw=SW),
            path("M-15,4 L10,4", stroke=P.red_dk, sw=2.5),
            ellipse(-4, -4, 10, 4, fill=P.brass, stroke=P.ink, sw=2.5),
            tube("M-2,-7 L4,-16 L26,-24", P.brass, 3.5),
            path("M-20,20 Q-30,8 -18,0", stroke=P.ink, sw=6), path("M-20,20 Q-30,8 -18,0", stroke=P.brass_dk, sw=3),
            path("M-13,10 L-15,18", stroke="#ffffff", sw=2.5, opacity=0.6),
            path("M27,-22 q2,5 -1,8 q-3,-3 1,-8 Z", fill="#e9b730", stroke=P.ink, sw=1.5)]


def hammer():
    return group([
        tube("M0,-12 L0,28", P.wood, 6),
        stroke("M-1.5,-8 L-1.5,24", P.wood_lt, 2),
        rect(-22, -24, 32, 13, r=2, fill=P.steel, stroke=P.ink, sw=SW),
        path("M10,-24 L22,-27 L22,-8 L10,-11 Z", fill=P.steel_dk, stroke=P.ink, sw=2.5),
        rect(-28, -22, 7, 9, r=1.5, fill=P.steel_dk, stroke=P.ink, sw=2.5),
        line(-18, -21, 6, -21, stroke=P.steel_lt, sw=2),
    ], transform=at(2, 5, 30, 0.92))


def pendulum():
    """A clock pendulum: a brass rod with a hook and a round bob."""
    return group([
        rect(-2.5, -30, 5, 36, r=2, fill=P.brass_dk, stroke=P.ink, sw=2),
        path("M0,-30 q-6,0 -6,-5", stroke=P.ink, sw=5), path("M0,-30 q-6,0 -6,-5", stroke=P.brass, sw=2.5),
        circle(0, 14, 15, fill=P.brass, stroke=P.ink, sw=SW),
        circle(0, 14, 9, fill=P.brass_lt, stroke=P.brass_dk, sw=2),
        path("M-8,8 Q-5,3 0,3", stroke="#ffffff", sw=2.5, opacity=0.8),
    ], transform=at(4, -2, 28))
