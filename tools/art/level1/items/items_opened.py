"""The later looks of the items that their pages open while they stay in hand: the note unrolled,
the watch open, the lantern with its glass and then lit, the parcel and the boxes open, the jar
without its lid. None shows a clue: those are read on the pages."""
from artkit.palette import CONSERVATORY_LOCKS, CONSERVATORY_THINGS as P
from artkit.svg import SW, at, circle, ellipse, group, line, path, poly, rect, ring

from . import items_things as t

STRING = "#f7efdc"


def note_unrolled():
    return group([
        rect(-20, -24, 40, 48, fill=P.paper, stroke=P.ink, sw=SW),
        [line(-13, y, 13, y, stroke=P.paper_dk, sw=2) for y in (-15, -9, 9, 15)],
        rect(-13, -4, 26, 8, r=2, fill=P.paper_dk),
        ellipse(-20, 0, 3.5, 24, fill=P.paper_dk, stroke=P.ink, sw=2),
        path("M16,-26 L12,-34 L16,-33 L18,-36 L20,-26 Z", fill=P.red, stroke=P.ink, sw=1.4),
    ], transform=at(0, 0, -6))


def watch_open():
    col = CONSERVATORY_LOCKS["19"].tones("lock")[0]
    lid = group([circle(0, 0, 17, fill=P.gold, stroke=P.ink, sw=2.5), circle(0, 0, 13, fill=P.gold_lt, stroke=P.gold_dk, sw=1.6),
                 rect(-10, -7, 20, 14, r=3, fill=col, stroke=P.ink, sw=1.6)], transform=at(-17, 6))
    body = group([circle(0, 0, 17, fill=P.gold, stroke=P.ink, sw=2.5), circle(0, 0, 13, fill="#fbf5e6", stroke=P.ink, sw=1.6),
                  line(0, 0, -5, -7, stroke=P.ink, sw=2), line(0, 0, 8, -2, stroke=P.ink, sw=1.6),
                  ring(0, -20, 4, 1.8, fill=P.gold, stroke=P.ink, sw=1.6)], transform=at(17, 6))
    return [lid, body, rect(-2, 2, 4, 8, r=1, fill=P.gold_dk, stroke=P.ink, sw=1.4)]


def lantern_glazed():
    return [t.lantern(), circle(0, 3, 9, fill=P.glass, opacity=0.6), circle(0, 3, 9, stroke=P.brass, sw=2)]


def lantern_lit():
    return [circle(0, 2, 22, fill="#ffd166", opacity=0.3), t.lantern(),
            path("M0,-6 Q6,2 4,8 Q0,12 -4,8 Q-6,2 0,-6 Z", fill="#ffb43c", stroke="#c8643b", sw=1.4),
            circle(0, 3, 9, fill=P.glass, opacity=0.35), circle(0, 3, 9, stroke=P.brass, sw=2)]


def parcel_open():
    return [
        rect(-25, -4, 40, 28, fill=P.kraft, stroke=P.ink, sw=SW),
        poly([(15, -4), (25, -17), (25, 11), (15, 24)], fill=P.kraft_dk, stroke=P.ink, sw=SW),
        poly([(-25, -4), (-15, -17), (25, -17), (15, -4)], fill="#5e3a1e", stroke=P.ink, sw=SW),
        poly([(-25, -4), (-32, -14), (-22, -22), (-15, -17)], fill=P.kraft_lt, stroke=P.ink, sw=2.2),
        poly([(25, -17), (30, -28), (10, -28), (-15, -17)], fill=P.kraft_lt, stroke=P.ink, sw=2.2),
        path("M-12,-9 Q-2,-14 8,-10", stroke="#f3d9dc", sw=4),
    ]


def puzzle_box_open():
    return [
        rect(-26, -6, 44, 30, fill=t.BOX_WOOD, stroke=P.ink, sw=SW),
        poly([(18, -6), (28, -21), (28, 8), (18, 24)], fill=t.BOX_DK, stroke=P.ink, sw=SW),
        poly([(-26, -6), (-16, -21), (28, -21), (18, -6)], fill="#3b2010", stroke=P.ink, sw=SW),
        poly([(-16, -21), (-22, -36), (22, -36), (28, -21)], fill=t.BOX_LT, stroke=P.ink, sw=2.4),
        circle(-4, 9, 6, fill=t.BOX_DK, stroke=P.ink, sw=1.6),
    ]


def jar_open():
    body = "M-16,-12 Q-21,-9 -21,-2 L-21,20 Q-21,27 -14,27 L14,27 Q21,27 21,20 L21,-2 Q21,-9 16,-12 Z"
    return [
        path(body, fill=P.glass, stroke=P.ink, sw=SW),
        path(body, fill="#bfe6de", opacity=0.45),
        rect(-21, 4, 42, 11, fill=P.paper, stroke=P.ink, sw=2),
        path("M-14,9.5 Q-10,6 -6,9.5 Q-2,13 2,9.5 Q6,6 10,9.5", stroke=P.leaf, sw=1.6),
        ellipse(0, -13, 17, 3.5, fill="#9fd3c6", stroke=P.ink, sw=2),
    ]


def music_box_open():
    return [
        poly([(14, -4), (22, -14), (22, 12), (14, 22)], fill=t.LACQUER_DK, stroke=P.ink, sw=SW),
        rect(-26, -4, 40, 26, fill=t.LACQUER, stroke=P.ink, sw=SW),
        poly([(-26, -4), (-18, -14), (22, -14), (14, -4)], fill="#3a1418", stroke=P.ink, sw=SW),
        poly([(-18, -14), (-22, -32), (18, -32), (22, -14)], fill=t.LACQUER_LT, stroke=P.ink, sw=2.4),
        line(-26, 3, 14, 3, stroke=P.gold, sw=2.2),
        [rect(x, 19, 5, 5, fill=P.gold_dk, stroke=P.ink, sw=1.4) for x in (-27, 10)],
    ]
