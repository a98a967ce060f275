"""The keys of the tower: the toolbox's little brass key, the great iron door key, the star
key of the wall cabinet and the butterfly winding key."""
from artkit.palette import TOWER_THINGS as P
from artkit.svg import SW, at, circle, circle_d, group, holed, line, path, poly, rect, shine, star_points, d_poly


def brass_key():
    """Small and plain: a round bow with a hole, a short shank, two teeth."""
    return group([
        holed(circle_d(-14, 0, 10), [circle_d(-14, 0, 4.2)], fill=P.brass, stroke=P.ink, sw=SW),
        rect(-5, -3, 26, 6, r=1.5, fill=P.brass, stroke=P.ink, sw=2.5),
        path("M12,3 L12,11 L16,11 L16,7 L20,7 L20,3 Z", fill=P.brass, stroke=P.ink, sw=2.5),
        shine("M-20,-5 Q-16,-9 -11,-8", 1.6),
        line(-3, -0.5, 18, -0.5, stroke=P.brass_lt, sw=1.4),
    ], transform=at(0, -2, -35))


def door_key():
    """The great door key: long blackened iron, a bow of three rings, a heavy stepped bit."""
    bow = [holed(circle_d(-20, 0, 9.5), [circle_d(-20, 0, 4.5)], fill=P.iron, stroke=P.ink, sw=SW),
           holed(circle_d(-27, -8, 6), [circle_d(-27, -8, 2.6)], fill=P.iron, stroke=P.ink, sw=2.5),
           holed(circle_d(-27, 8, 6), [circle_d(-27, 8, 2.6)], fill=P.iron, stroke=P.ink, sw=2.5)]
    return group([
        bow,
        rect(-12, -3.5, 40, 7, r=2, fill=P.iron, stroke=P.ink, sw=SW),
        rect(-12, -5, 5, 10, r=1.5, fill=P.iron_lt, stroke=P.ink, sw=2),
        path("M20,3 L20,15 L25,15 L25,11 L29,11 L29,15 L33,15 L33,3 Z", fill=P.iron, stroke=P.ink, sw=2.5),
        line(-8, -1, 26, -1, stroke=P.iron_lt, sw=1.6),
        shine("M-27,-4 Q-22,-9 -16,-7", 1.5, 0.5),
    ], transform=at(-2, -2, -38, 0.8))


def star_key():
    """A brass key whose bit is a five-pointed star, to fit the star-shaped keyhole."""
    return group([
        holed(circle_d(-18, 0, 9), [circle_d(-18, 0, 3.8)], fill=P.gold, stroke=P.ink, sw=SW),
        rect(-10, -2.8, 22, 5.6, r=1.5, fill=P.gold, stroke=P.ink, sw=2.5),
        path(d_poly(star_points(20, 0, 12, 5.4)), fill=P.gold, stroke=P.ink, sw=2.5),
        circle(20, 0, 2, fill=P.gold_dk),
        shine("M-24,-4 Q-20,-8 -15,-7", 1.5),
        line(-8, -0.6, 10, -0.6, stroke=P.gold_lt, sw=1.4),
    ], transform=at(-2, 0, -30))


def winding_key():
    """A butterfly winding key: two brass wings on a short square-socket stem."""
    wing = "M0,0 C-4,-12 -22,-20 -24,-8 C-25,0 -12,4 0,0 Z"
    return group([
        path(wing, fill=P.brass, stroke=P.ink, sw=SW),
        group([path(wing, fill=P.brass, stroke=P.ink, sw=SW)], transform="scale(-1,1)"),
        path("M-6,-4 C-12,-10 -18,-12 -19,-7", stroke=P.brass_lt, sw=1.6),
        path("M6,-4 C12,-10 18,-12 19,-7", stroke=P.brass_dk, sw=1.4),
        rect(-4, -1, 8, 24, r=2, fill=P.brass, stroke=P.ink, sw=2.5),
        rect(-5.5, 18, 11, 8, r=2, fill=P.brass_dk, stroke=P.ink, sw=2.5),
        rect(-2, 21, 4, 3, fill=P.ink),
        circle(0, 0, 4, fill=P.brass_lt, stroke=P.ink, sw=2),
    ], transform=at(0, -4, 0, 1.05))
