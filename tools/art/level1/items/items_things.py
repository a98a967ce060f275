"""The other items: lens, sun medallion halves, puzzle box, pocket watch, jar, seed bag, note,
candle, music box, notebook, lantern, parcel."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import (SW, arc, at, circle, ellipse, f, group, line, path, polar, poly, rect, ring, shine,
                        stroke, tube)

RAY = "#eb9a2e"
BOX_WOOD, BOX_LT, BOX_DK = "#9a5b32", "#bd7a4a", "#5e3418"
LACQUER, LACQUER_LT, LACQUER_DK = "#8e3b46", "#b0566a", "#5a1f29"
LANTERN, LANTERN_LT = "#2f5a46", "#4b7d63"
WAX = "#b8323f"
FLOWER, FLOWER_DK, FLOWER_HEART = "#ffd166", "#c98a2b", "#8a5a34"  # the flower of the seed wall's plant


def lens():
    return [circle(-27, 0, 3, fill=P.brass_dk, stroke=P.ink, sw=2), circle(27, 0, 3, fill=P.brass_dk, stroke=P.ink, sw=2),
            circle(0, 0, 25, fill=P.brass, stroke=P.ink, sw=SW),
            circle(0, 0, 19.5, fill=P.glass, stroke=P.brass_dk, sw=2.5),
            path(arc(0, 0, 22.3, 0, 359.9), stroke=P.brass_lt, sw=1.4),
            circle(0, 0, 19.5, fill="#a9dcd2", opacity=0.35),
            shine(arc(0, 0, 14, 200, 260), 3.5, 0.9),
            shine(arc(0, 0, 14, 275, 285), 3.5, 0.9),
            circle(8, 9, 2.2, fill=P.white, opacity=0.8)]


ZIG = [(-21, 0), (-14, 3), (-7, -2.5), (0, 2.5), (7, -2.5), (14, 3), (21, 0)]  # the break, top to bottom
R_SUN = 21


def sun_half(side):
    """side -1: the left half (item 2), +1: the right half (item 7). The sun's centre lies at
    (-14·side, 0), so the two halves placed with their centres together close along the break."""
    cx = -14 * side
    sweep = 0 if side < 0 else 1
    edge = [(cx + dz, y) for y, dz in reversed(ZIG)]
    disc = (f"M{f(cx)},{-R_SUN} A{R_SUN},{R_SUN} 0 0,{sweep} {f(cx)},{R_SUN} "
            + " ".join(f"L{f(x)},{f(y)}" for x, y in edge) + " Z")
    angles = [105, 135, 165, 195, 225, 255] if side < 0 else [-75, -45, -15, 15, 45, 75]
    rays = [poly([polar(cx, 0, R_SUN - 2, a - 11), polar(cx, 0, 30, a), polar(cx, 0, R_SUN - 2, a + 11)],
                 fill=RAY, stroke=P.ink, sw=2.5) for a in angles]
    s = -side
    face = [path(arc(cx, 0, 15.5, 100, 260) if side < 0 else arc(cx, 0, 15.5, -80, 80), stroke=P.gold_dk, sw=1.6),
            circle(cx - 7 * s, -4, 2.3, fill=P.ink),
            path(f"M{f(cx - 9 * s)},5 Q{f(cx - 5 * s)},11 {f(cx)},11", stroke=P.ink, sw=2),
            circle(cx - 11 * s, 3, 2.6, fill=RAY, opacity=0.8),
            shine(f"M{f(cx - 12 * s)},-11 Q{f(cx - 8 * s)},-15 {f(cx - 3 * s)},-16", 2, 0.7)]
    return [rays, path(disc, fill=P.gold, stroke=P.ink, sw=SW), face]


def puzzle_box():
    screws = [group([circle(0, 0, 2.6, fill=P.steel, stroke=P.ink, sw=1.5), line(-1.6, -1, 1.6, 1, stroke=P.ink, sw=1.2)],
                    transform=at(x, y)) for x, y in ((-17, -9), (15, -9), (-8, -18), (22, -18))]
    return [
        poly([(-26, -6), (-16, -21), (28, -21), (18, -6)], fill=BOX_LT, stroke=P.ink, sw=SW),
        poly([(18, -6), (28, -21), (28, 8), (18, 24)], fill=BOX_DK, stroke=P.ink, sw=SW),
        rect(-26, -6, 44, 30, fill=BOX_WOOD, stroke=P.ink, sw=SW),
        # carving: a sunburst on the front, a diamond on the lid
        circle(-4, 9, 6, fill=BOX_DK, stroke=P.ink, sw=1.6),
        [line(*polar(-4, 9, 7.5, a), *polar(-4, 9, 11, a), stroke=BOX_DK, sw=1.8) for a in range(0, 360, 45)],
        circle(-4, 9, 2.4, fill=BOX_LT),
        poly([(1, -17.5), (10, -13.5), (1, -9.5), (-8, -13.5)], fill=BOX_DK, stroke=P.ink, sw=1.4),
        line(-24, -3, 16, -3, stroke=BOX_LT, sw=1.5),
        line(-24, 21, 16, 21, stroke=BOX_DK, sw=1.5),
        screws,
    ]


def pocket_watch():
    chain = [ring(*pt, 2.6, 1.1, fill=P.gold_dk, stroke=P.ink, sw=1.1) for pt in
             ((7, -26), (12, -25), (17, -22), (21, -18), (24, -13), (26, -8), (27.3, -3))]
    return [
        chain,
        ring(0, -23, 5.5, 2.6, fill=P.gold, stroke=P.ink, sw=2.5),
        rect(-4, -19.5, 8, 6, r=1.5, fill=P.gold_dk, stroke=P.ink, sw=2.5),
        rect(-24.5, 0, 5, 8, r=1.5, fill=P.gold_dk, stroke=P.ink, sw=2),
        circle(0, 5, 21, fill=P.gold, stroke=P.ink, sw=SW),
        circle(0, 5, 16, stroke=P.gold_dk, sw=1.8),
        poly([polar(0, 5, 9 if i % 2 == 0 else 3.6, -90 + i * 22.5) for i in range(16)], fill=P.gold_lt, stroke=P.gold_dk, sw=1.4),
        circle(0, 5, 2, fill=P.gold_dk),
        shine(arc(0, 5, 18.5, 200, 250), 2.2, 0.8),
    ]


def jar():
    body = "M-16,-12 Q-21,-9 -21,-2 L-21,20 Q-21,27 -14,27 L14,27 Q21,27 21,20 L21,-2 Q21,-9 16,-12 Z"
    return [
        path(body, fill=P.glass, stroke=P.ink, sw=SW),
        # the hex key waiting inside
        tube("M-10,18 L-10,2 L-3,-3", P.iron, 3.5, sw=1.5),
        path(body, fill="#bfe6de", opacity=0.45),
        rect(-21, 4, 42, 11, fill=P.paper, stroke=P.ink, sw=2),
        path("M-14,9.5 Q-10,6 -6,9.5 Q-2,13 2,9.5 Q6,6 10,9.5", stroke=P.leaf, sw=1.6),
        shine("M-16,-3 L-16,24", 3, 0.7),
        shine("M15,17 L15,22", 2, 0.6),
        rect(-17, -15, 34, 5, r=1.5, fill=P.glass, stroke=P.ink, sw=2),
        rect(-19, -26, 38, 12, r=2.5, fill=P.steel, stroke=P.ink, sw=SW),
        [line(x, -24, x, -16, stroke=P.steel_dk, sw=1.3) for x in range(-15, 17, 4)],
        line(-17, -23, 17, -23, stroke=P.steel_lt, sw=1.4),
    ]


def seed_bag():
    crimp = [(-18 + i * 4, -24 if i % 2 == 0 else -21) for i in range(10)]
    return group([
        poly([(-18, -22)] + crimp[1:] + [(18, -22), (19, 26), (-19, 26)], fill=P.kraft, stroke=P.ink, sw=SW),
        line(-18, -17, 18, -17, stroke=P.kraft_dk, sw=1.6),
        rect(-13, -12, 26, 24, r=3, fill=P.cream, stroke=P.ink, sw=2),
        path("M0,10 Q-1,2 0,-3", stroke=P.deep, sw=2),
        path("M0,8 Q-8,6 -8,0 Q-3,1 0,6 Z", fill=P.leaf, stroke=P.ink, sw=1.2),
        path("M0,6 Q7,4 8,-2 Q3,-1 0,4 Z", fill=P.leaf, stroke=P.ink, sw=1.2),
        # the flower the seeds grow into: four yellow petals round a brown heart, as the plant shows it
        [ellipse(dx, -5 + dy, 3.6, 2.8, fill=FLOWER, stroke=FLOWER_DK, sw=1.2) for dx, dy in ((-3.6, 0), (3.6, 0))],
        [ellipse(dx, -5 + dy, 2.8, 3.6, fill=FLOWER, stroke=FLOWER_DK, sw=1.2) for dx, dy in ((0, -3.4), (0, 3.4))],
        circle(0, -5, 2.2, fill=FLOWER_HEART),
        rect(-19, 16, 38, 10, fill=P.leaf, stroke=P.ink, sw=2),
        [ellipse(x, 21, 1.6, 1.1, fill=P.kraft_lt) for x in (-12, -6, 0, 6, 12)],
    ], transform=at(-2, -1, -8))


def rolled_note():
    return group([
        rect(-22, -10, 44, 20, fill=P.paper, stroke=P.ink, sw=SW),
        line(-18, -4, 10, -4, stroke=P.paper_dk, sw=1.4), line(-18, 2, 14, 2, stroke=P.paper_dk, sw=1.4),
        ellipse(-22, 0, 4.5, 10, fill=P.paper_dk, stroke=P.ink, sw=2.5),
        path("M-22,0 Q-20,-3 -23,-4 Q-26,-2 -24,3", stroke=P.ink, sw=1.2),
        path("M22,-10 Q28,-10 28,0 Q28,10 22,10", fill=P.paper_dk, stroke=P.ink, sw=2.5),
        rect(-4, -11, 7, 22, fill=P.red, stroke=P.ink, sw=2),
        path("M0,10 L-7,22 L-3,21 L-2,24 L1,12 Z", fill=P.red_dk, stroke=P.ink, sw=1.6),
        path("M0,10 L6,21 L8,18 L10,20 L3,10 Z", fill=P.red_dk, stroke=P.ink, sw=1.6),
    ], transform=at(0, -3, -30))


def candle():
    drips = "M-10,-12 L10,-12 L10,-6 Q8,-2 7,-6 L6,-9 Q4,-6 2,-9 Q-2,0 -4,-8 Q-7,-3 -8,-7 L-10,-8 Z"
    return [
        ellipse(0, 22, 22, 6, fill=P.brass, stroke=P.ink, sw=SW),
        path("M18,21 Q29,20 28,14 Q27,9 21,11", stroke=P.ink, sw=6),
        path("M18,21 Q29,20 28,14 Q27,9 21,11", stroke=P.brass, sw=2.5),
        ellipse(0, 20, 12, 3.5, fill=P.brass_dk, stroke=P.ink, sw=2),
        rect(-10, -14, 20, 34, fill="#fbf3dc", stroke=P.ink, sw=SW),
        path(drips, fill="#fffaf0", stroke=P.ink, sw=1.6),
        ellipse(0, -14, 10, 3, fill="#fffaf0", stroke=P.ink, sw=2),
        path("M0,-14 L0,-20 Q1,-23 -1,-24", stroke=P.ink, sw=2.2),
        line(-6, -4, -6, 16, stroke="#e6d8b2", sw=2.5),
    ]


def music_box():
    note = "M-12,12 L-12,1 L-2,-1 L-2,10"
    return [
        poly([(-26, -4), (-18, -14), (22, -14), (14, -4)], fill=LACQUER_LT, stroke=P.ink, sw=SW),
        poly([(14, -4), (22, -14), (22, 12), (14, 22)], fill=LACQUER_DK, stroke=P.ink, sw=SW),
        rect(-26, -4, 40, 26, fill=LACQUER, stroke=P.ink, sw=SW),
        line(-26, 3, 14, 3, stroke=P.gold, sw=2.2),
        line(14, 3, 22, -7, stroke=P.gold_dk, sw=2.2),
        path("M-17,-9 Q-2,-13 13,-9", stroke=P.gold, sw=1.6),
        # gold music note inlay
        stroke(note, P.gold, 2),
        ellipse(-14, 12.5, 2.8, 2.1, fill=P.gold), ellipse(-4, 10.5, 2.8, 2.1, fill=P.gold),
        # keyhole plate
        rect(2, 7, 9, 11, r=2, fill=P.gold, stroke=P.ink, sw=1.6),
        circle(6.5, 11, 1.6, fill=P.ink), poly([(5.5, 11.5), (7.5, 11.5), (8, 15.5), (5, 15.5)], fill=P.ink),
        # crank on the side
        tube("M19,4 L26,4 L26,-4", P.brass, 2.6, sw=1.6),
        circle(26, -6, 3, fill=P.wood_lt, stroke=P.ink, sw=1.8),
        [rect(x, 19, 5, 5, fill=P.gold_dk, stroke=P.ink, sw=1.4) for x in (-27, 10)],
    ]


def notebook():
    return group([
        rect(-16, -23, 38, 50, r=3, fill=P.paper, stroke=P.ink, sw=SW),
        [line(20, y, 20, y + 3, stroke=P.paper_dk, sw=1.2) for y in range(-20, 24, 5)],
        rect(-21, -26, 39, 50, r=3, fill=P.deep, stroke=P.ink, sw=SW),
        rect(-21, -26, 7, 50, r=2, fill="#245530", stroke=P.ink, sw=2),
        path("M2,-14 Q12,-8 8,6 Q-4,6 -4,-4 Q-3,-11 2,-14 Z", fill=P.fresh, stroke=P.ink, sw=1.6),
        path("M-3,5 Q2,-3 5,-11", stroke=P.deep, sw=1.4),
        rect(11, -26, 4, 50, fill=P.ink),
        path("M2,24 L2,30 L4.5,28 L7,30 L7,24 Z", fill=P.red, stroke=P.ink, sw=1.4),
        line(-11, -22, 8, -22, stroke=P.leaf, sw=1.5),
    ], transform=at(-1, -1, -7))


def lantern():
    return [
        ring(0, -23.5, 5.5, 2.8, fill=P.brass, stroke=P.ink, sw=2.5),
        poly([(-15, -13), (0, -20), (15, -13)], fill=LANTERN, stroke=P.ink, sw=SW),
        rect(-17, -15, 34, 5, r=2, fill=LANTERN_LT, stroke=P.ink, sw=2.5),
        rect(-14, -10, 28, 26, fill=P.ink, opacity=0.22),
        ellipse(0, 13, 5, 2, fill=P.brass_dk, stroke=P.ink, sw=1.5),
        [rect(x, -10, 4.5, 26, fill=LANTERN, stroke=P.ink, sw=2) for x in (-16, 11.5)],
        line(-12, -3, 12, -3, stroke=LANTERN, sw=1.6), line(-12, 9, 12, 9, stroke=LANTERN, sw=1.6),
        rect(-19, 16, 38, 11, r=2, fill=LANTERN_LT, stroke=P.ink, sw=SW),
        line(-10, 21.5, 10, 21.5, stroke=LANTERN, sw=1.4),
        circle(0, 21.5, 2.4, fill=P.brass, stroke=P.ink, sw=1.4),
        shine("M-14,-14 L-4,-14", 1.6, 0.5),
    ]


def parcel():
    string = "#f7efdc"
    return [
        poly([(-25, -4), (-15, -17), (25, -17), (15, -4)], fill=P.kraft_lt, stroke=P.ink, sw=SW),
        poly([(15, -4), (25, -17), (25, 11), (15, 24)], fill=P.kraft_dk, stroke=P.ink, sw=SW),
        rect(-25, -4, 40, 28, fill=P.kraft, stroke=P.ink, sw=SW),
        tube("M-5,24 L-5,-4 L5,-17", string, 2.2, sw=1.2, cap="butt"),
        tube("M-20,-10.5 L20,-10.5 L20,17.5", string, 2.2, sw=1.2, cap="butt"),
        path("M0,-11 Q-9,-20 -11,-13 Q-9,-8 0,-11 Z", fill=string, stroke=P.ink, sw=1.6),
        path("M0,-11 Q9,-21 12,-14 Q10,-8 0,-11 Z", fill=string, stroke=P.ink, sw=1.6),
        circle(-5, 10, 6, fill=WAX, stroke=P.ink, sw=2.5),
        path("M-8,10 L-5,7 L-2,10 L-5,13 Z", fill=P.red_dk),
    ]

