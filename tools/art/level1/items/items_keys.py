"""The five keys and the hex key: each its own metal, size and bow, so none is taken for another
(brass: plain ring; cage: a little birdcage bow; drawer: copper with a paper tag; tiny: small,
silver, red ribbon; golden: big, clover bow, gem; winding: butterfly bow)."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import (SW, at, circle, circle_d, d_poly, group, holed, line, path, poly, rect, shine,
                        star_points, stroke, tube)

SW_IN = 2  # inner lines of small pictures


def shaft_and_bit(x0, x1, w, colour, teeth):
    """A key's shaft from x0 to x1 (width w) with the bit hanging under its end; teeth are
    (x, depth) notches cut into the bit's lower edge, from the tip backwards."""
    bit_w = 14
    bx = x1 - bit_w
    lower = [(x1, w / 2), (x1, w / 2 + 12)]
    for tx, depth in teeth:
        lower += [(x1 - tx, w / 2 + 12), (x1 - tx, w / 2 + 12 - depth), (x1 - tx - 3, w / 2 + 12 - depth),
                  (x1 - tx - 3, w / 2 + 12)]
    lower += [(bx, w / 2 + 12), (bx, w / 2)]
    outline = [(x0, -w / 2), (x1 + 2, -w / 2), (x1 + 2, w / 2)] + lower + [(x0, w / 2)]
    return [poly(outline, fill=colour, stroke=P.ink, sw=SW)]


def brass_key():
    bow = holed(circle_d(-17, 0, 11), [circle_d(-17, 0, 4.5)], fill=P.brass, stroke=P.ink, sw=SW)
    return group([
        shaft_and_bit(-8, 28, 6, P.brass, [(4, 5), (10, 3)]),
        bow,
        rect(-9, -5, 5, 10, r=1.5, fill=P.brass_dk, stroke=P.ink, sw=SW_IN),
        shine("M-24,-5 Q-20,-10 -14,-9", 2),
        line(-2, -1.5, 22, -1.5, stroke=P.brass_lt, sw=1.6),
    ], transform=at(-1, -3, -35))


def cage_key():
    """Dark iron, its bow a domed birdcage with a hook on top."""
    dome = "M-29,8 L-29,-4 Q-29,-16 -19,-17 Q-9,-16 -9,-4 L-9,8 Z"
    bars = [line(x, -12 if x in (-24, -14) else -15, x, 7, stroke=P.iron_dk, sw=1.8) for x in (-24, -19, -14)]
    return group([
        shaft_and_bit(-10, 26, 6, P.iron, [(3, 6), (9, 3)]),
        path(dome, fill=P.iron_lt, stroke=P.ink, sw=SW),
        bars,
        line(-28, -3, -10, -3, stroke=P.iron_dk, sw=1.6),
        rect(-31, 6, 24, 5, r=2, fill=P.iron, stroke=P.ink, sw=SW_IN),
        path("M-19,-17 L-19,-21 Q-19,-25 -15.5,-24", stroke=P.ink, sw=2.5),
        circle(-19, 1, 3, fill=P.teal, stroke=P.ink, sw=1.2),
        line(-7, -1.5, 20, -1.5, stroke=P.iron_lt, sw=1.6),
    ], transform=at(1, 1, -32))


def drawer_key():
    """Copper, a square bow with a cut-out, and a paper tag on a string."""
    bow = holed(d_poly([(-27, -9), (-11, -9), (-11, 9), (-27, 9)]),
                [d_poly([(-22, -4), (-16, -4), (-16, 4), (-22, 4)])], fill=P.copper, stroke=P.ink, sw=SW)
    key = group([
        shaft_and_bit(-12, 22, 5, P.copper, [(3, 4), (8, 6)]),
        bow,
        line(-9, -1.2, 16, -1.2, stroke=P.copper_lt, sw=1.5),
    ], transform=at(4, -6, -30))
    tag = group([
        path("M0,0 Q-6,10 -4,18", stroke=P.ink, sw=1.6),
        poly([(-12, 16), (2, 16), (4, 20), (4, 34), (-12, 34), (-14, 30), (-14, 20)],
             fill=P.paper, stroke=P.ink, sw=SW_IN),
        circle(-4, 20, 1.8, fill=P.paper_dk, stroke=P.ink, sw=1),
        # a drawer drawn on the tag
        rect(-10.5, 24, 12, 7, fill=P.copper_lt, stroke=P.ink, sw=1.2),
        line(-6.5, 27.5, -2.5, 27.5, stroke=P.ink, sw=1.4),
    ], transform=at(-16, -6, 0, 0.95))
    return [tag, key]


def tiny_key():
    """A small silver key with a red ribbon through its bow."""
    key = group([
        shaft_and_bit(-4, 14, 3.6, P.steel, [(2, 3)]),
        holed(circle_d(-9, 0, 6.5), [circle_d(-9, 0, 2.6)], fill=P.steel, stroke=P.ink, sw=2.5),
        shine("M-13,-3 Q-11,-5.5 -8,-5", 1.5),
    ], transform=at(7, 4, -40, 1.25))
    ribbon = group([
        path("M0,0 Q-12,-14 -18,-6 Q-20,2 0,0 Z", fill=P.red, stroke=P.ink, sw=2.2),
        path("M0,0 Q6,-16 14,-12 Q18,-4 0,0 Z", fill=P.red, stroke=P.ink, sw=2.2),
        path("M0,0 L-10,14 L-6,15 L-5,12 L-2,14 Z", fill=P.red_dk, stroke=P.ink, sw=2),
        path("M0,0 L7,13 L10,11 L9,15 L3,14 Z", fill=P.red_dk, stroke=P.ink, sw=2),
        circle(0, 0, 3.2, fill=P.red, stroke=P.ink, sw=2),
    ], transform=at(-8, -8))
    return [key, ribbon]


def golden_key():
    """The big door key: bright gold, a clover bow with a red gem, a deep bit."""
    bow = [holed(circle_d(-24, 0, 7.5), [circle_d(-24, 0, 2.4)], fill=P.gold, stroke=P.ink, sw=SW),
           holed(circle_d(-18, -9, 7.5), [circle_d(-18, -9, 2.4)], fill=P.gold, stroke=P.ink, sw=SW),
           holed(circle_d(-18, 9, 7.5), [circle_d(-18, 9, 2.4)], fill=P.gold, stroke=P.ink, sw=SW)]
    return [group([
        shaft_and_bit(-14, 36, 7, P.gold, [(3, 7), (9, 4)]),
        bow,
        circle(-17, 0, 6, fill=P.gold, stroke=P.ink, sw=SW),
        circle(-17, 0, 3, fill=P.red, stroke=P.ink, sw=1.5),
        rect(-12, -6, 4, 12, r=1.5, fill=P.gold_dk, stroke=P.ink, sw=SW_IN),
        rect(-5, -6, 3, 12, r=1.2, fill=P.gold_dk, stroke=P.ink, sw=SW_IN),
        line(0, -1.8, 30, -1.8, stroke=P.gold_lt, sw=2),
        shine("M-29,-3 Q-28,-7 -25,-7.5", 1.8),
    ], transform=at(-3, 0, -38, 0.95)),
        poly(star_points(-17, -19, 5.5, 2), fill=P.white, stroke=P.gold_dk, sw=1.2),
        poly(star_points(19, 18, 4.5, 1.7), fill=P.white, stroke=P.gold_dk, sw=1.2)]


def winding_key():
    """A clock key: butterfly wings on top, a short shank with a square socket."""
    wings = ("M0,-8 Q-6,-22 -19,-24 Q-27,-23 -26,-14 Q-24,-4 -6,-2 Z "
             "M0,-8 Q6,-22 19,-24 Q27,-23 26,-14 Q24,-4 6,-2 Z")
    return group([
        path(wings, fill=P.steel, stroke=P.ink, sw=SW),
        path("M-8,-6 Q-14,-16 -21,-17", stroke=P.steel_dk, sw=1.5),
        path("M8,-6 Q14,-16 21,-17", stroke=P.steel_dk, sw=1.5),
        circle(0, -5, 6, fill=P.steel, stroke=P.ink, sw=SW),
        rect(-5, -1, 10, 22, r=2, fill=P.steel, stroke=P.ink, sw=SW),
        rect(-7, 19, 14, 8, r=2, fill=P.steel_dk, stroke=P.ink, sw=SW),
        rect(-2.5, 21, 5, 4, fill=P.ink),
        line(-2, 2, -2, 17, stroke=P.steel_lt, sw=1.6),
        shine("M-22,-20 Q-17,-22 -12,-18", 1.8),
        circle(0, -5, 2, fill=P.steel_dk),
    ], transform=at(0, 1, 20))


def hex_key():
    """An L-shaped Allen key with its hexagonal ends showing."""
    d = "M-20,-20 L16,16 L26,6"
    hexagon = [(3.4, 0), (1.7, 3), (-1.7, 3), (-3.4, 0), (-1.7, -3), (1.7, -3)]
    return [tube(d, P.steel, 8, cap="butt"),
            stroke("M-18.5,-22 L17,13", P.steel_lt, 2.2),
            group([poly(hexagon, fill=P.steel_dk, stroke=P.ink, sw=1.8)], transform=at(-21, -21, 45)),
            group([poly(hexagon, fill=P.steel_dk, stroke=P.ink, sw=1.8)], transform=at(27, 5, 45))]

