"""The other things: cog, toolbox, cuckoo, pendulum bob, candle, envelope, pine-cone weight,
lens, wired casket, bell clapper, tied sack, pocket watch, valve wheel and coiled rope."""
import math

from artkit.palette import TOWER_THINGS as P
from artkit.svg import (SW, arc, at, circle, circle_d, ellipse, gear_path, group, holed, line, path, polar, poly,
                        rect, ring, shine, stroke, tube)


def cog():
    holes = [circle_d(*polar(0, 0, 12, a), 3.4) for a in range(0, 360, 60)]
    return [holed(gear_path(0, 0, 27, 20.5, 10), holes + [circle_d(0, 0, 4.5)], fill=P.brass, stroke=P.ink, sw=SW),
            path(arc(0, 0, 17, 0, 359.9), stroke=P.brass_dk, sw=1.6),
            shine(arc(0, 0, 18.5, 195, 255), 1.8, 0.7)]


def toolbox():
    """A green tin toolbox with a carrying handle, shut by a brass padlock."""
    return [
        path("M-14,-12 L-14,-20 Q-14,-24 -10,-24 L10,-24 Q14,-24 14,-20 L14,-12", stroke=P.ink, sw=7),
        path("M-14,-12 L-14,-20 Q-14,-24 -10,-24 L10,-24 Q14,-24 14,-20 L14,-12", stroke=P.steel, sw=3),
        rect(-27, -12, 54, 10, r=2, fill=P.green_dk, stroke=P.ink, sw=SW),
        rect(-27, -3, 54, 27, r=3, fill=P.green, stroke=P.ink, sw=SW),
        line(-24, 2, 24, 2, stroke=P.green_dk, sw=1.6),
        path("M-22,-9 L-6,-9", stroke="#7cc489", sw=2),
        # the padlock on the hasp
        path("M-5,-1 L-5,-5 Q-5,-10 0,-10 Q5,-10 5,-5 L5,-1", stroke=P.ink, sw=5.5),
        path("M-5,-1 L-5,-5 Q-5,-10 0,-10 Q5,-10 5,-5 L5,-1", stroke=P.steel, sw=2),
        rect(-7, -1, 14, 12, r=2, fill=P.brass, stroke=P.ink, sw=2.5),
        circle(0, 4, 1.8, fill=P.ink), rect(-0.7, 4, 1.4, 4, fill=P.ink),
    ]


def toolbox_open():
    """The toolbox as its page leaves it: the padlock off the bare hasp, the lid thrown back."""
    return [
        poly([(-25, -3), (25, -3), (29, -22), (-29, -22)], fill=P.green_dk, stroke=P.ink, sw=SW),
        path("M-22,-18 L-6,-18", stroke="#7cc489", sw=2),
        rect(-27, -3, 54, 27, r=3, fill=P.green, stroke=P.ink, sw=SW),
        rect(-23, -1, 46, 7, fill="#1e3a24"),
        line(-24, 10, 24, 10, stroke=P.green_dk, sw=1.6),
        rect(-3, 5, 6, 9, r=1.5, fill=P.steel, stroke=P.ink, sw=2),
    ]


def cuckoo():
    """The clock's carved cuckoo on its little perch stick."""
    return group([
        line(-4, 16, 6, 28, stroke=P.ink, sw=5), line(-4, 16, 6, 28, stroke=P.oak_lt, sw=2),
        path("M-22,2 Q-26,-6 -16,-6 L-10,-4 Q-4,-16 8,-14 Q18,-12 18,-2 Q16,12 0,16 Q-12,16 -22,2 Z",
             fill=P.oak, stroke=P.ink, sw=SW),
        path("M-2,0 Q6,-4 12,4 Q4,12 -4,8 Z", fill=P.oak_dk, stroke=P.ink, sw=2),
        path("M16,-8 L27,-5 L17,-2 Z", fill=P.amber, stroke=P.ink, sw=2),
        circle(10, -8, 2.6, fill=P.white, stroke=P.ink, sw=1.5), circle(10.6, -8, 1.2, fill=P.ink),
        path("M-14,-2 Q-6,-10 2,-12", stroke=P.oak_lt, sw=2),
        path("M-16,0 Q-10,6 -2,6", stroke=P.red, sw=2.5),
    ], transform=at(0, -2))


def pendulum_bob():
    """A brass pendulum bob: a lens-shaped disc on a short rod with a hook."""
    return [
        tube("M0,-27 L0,-4", P.brass_dk, 3.5),
        path("M-4,-27 Q-4,-31 0,-31 Q4,-31 4,-27", stroke=P.ink, sw=4.5), path("M-4,-27 Q-4,-31 0,-31 Q4,-31 4,-27", stroke=P.brass, sw=1.8),
        circle(0, 10, 19, fill=P.brass, stroke=P.ink, sw=SW),
        circle(0, 10, 12, fill=P.brass_lt, stroke=P.brass_dk, sw=2),
        circle(0, 10, 4, fill=P.brass_dk),
        shine(arc(0, 10, 15.5, 200, 260), 2, 0.8),
    ]


def candle():
    """A white candle in a brass chamberstick with a ring handle."""
    return [
        ellipse(0, 22, 22, 6, fill=P.brass, stroke=P.ink, sw=SW),
        ring(20, 14, 6, 2.8, fill=P.brass, stroke=P.ink, sw=2),
        rect(-8, 12, 16, 8, r=2, fill=P.brass_dk, stroke=P.ink, sw=2.5),
        rect(-6, -16, 12, 30, r=2, fill=P.candle, stroke=P.ink, sw=SW),
        path("M-6,-12 Q-2,-8 0,-14", stroke=P.paper_dk, sw=2),
        line(0, -16, 0, -21, stroke=P.ink, sw=2),
        line(-3, -6, -3, 8, stroke=P.white, sw=2, opacity=0.8),
    ]


def envelope():
    """A letter sealed with red wax."""
    return group([
        rect(-27, -17, 54, 34, r=2, fill=P.paper, stroke=P.ink, sw=SW),
        path("M-26,-16 L0,4 L26,-16", stroke=P.paper_dk, sw=2.5),
        path("M-26,16 L-8,-1", stroke=P.paper_dk, sw=2), path("M26,16 L8,-1", stroke=P.paper_dk, sw=2),
        circle(0, 3, 8, fill=P.wax, stroke=P.ink, sw=2.5),
        [circle(*polar(0, 3, 8.5, a), 2.4, fill=P.wax, stroke=P.ink, sw=1.2) for a in (20, 140, 250)],
        path("M-3,0 L0,6 L3,0", stroke=P.wax_dk, sw=1.8),
    ], transform=at(0, 0, -8))


def envelope_open():
    """The envelope as its page leaves it: the flap up, the seal broken in two."""
    return group([
        poly([(-27, -9), (0, -28), (27, -9)], fill=P.paper_dk, stroke=P.ink, sw=2.5),
        rect(-27, -9, 54, 34, r=2, fill=P.paper, stroke=P.ink, sw=SW),
        path("M-26,-8 L0,10 L26,-8", stroke=P.paper_dk, sw=2.5),
        path("M-26,24 L-8,8", stroke=P.paper_dk, sw=2), path("M26,24 L8,8", stroke=P.paper_dk, sw=2),
        path("M-6,-29 A6,6 0 0,1 6,-29 L3,-27 L0,-30 L-3,-27 Z", fill=P.wax, stroke=P.ink, sw=1.8),
        path("M-6,10 L-3,12 L0,9 L3,12 L6,10 A6,6 0 0,1 -6,10 Z", fill=P.wax, stroke=P.ink, sw=1.8),
    ], transform=at(0, 3, -8, 0.88))


def pine_cone():
    """The cuckoo clock's iron weight, cast as a pine cone on a chain ring."""
    scales = []
    for row in range(5):
        y = -8 + row * 7
        n = 3 if row in (0, 4) else 4
        w = 18 - abs(row - 2) * 3
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n
            scales.append(path(f"M{x - 3.5},{y} Q{x},{y + 6} {x + 3.5},{y}", stroke=P.iron_dk, sw=1.8))
    return [
        holed(circle_d(0, -24, 5), [circle_d(0, -24, 2.4)], fill=P.iron_lt, stroke=P.ink, sw=2.5),
        rect(-3, -20, 6, 7, fill=P.iron_lt, stroke=P.ink, sw=2),
        path("M0,-14 Q14,-12 13,6 Q11,22 0,28 Q-11,22 -13,6 Q-14,-12 0,-14 Z", fill=P.iron, stroke=P.ink, sw=SW),
        scales,
        stroke("M-8,-6 Q-10,6 -5,18", P.iron_lt, 2),
    ]


def lens():
    """A round glass lens in a brass rim, the lantern's."""
    return [
        ring(0, 0, 25, 18.5, fill=P.brass, stroke=P.ink, sw=SW),
        circle(0, 0, 18.5, fill="#cfe8f0", opacity=0.85),
        path("M-10,-8 Q-4,-14 4,-13", stroke=P.white, sw=3.5, opacity=0.9),
        path("M6,10 Q10,6 11,1", stroke=P.white, sw=2, opacity=0.7),
        circle(0, 0, 18.5, stroke=P.brass_dk, sw=2),
        [circle(*polar(0, 0, 21.8, a), 1.4, fill=P.brass_dk) for a in range(0, 360, 45)],
    ]


def casket():
    """A little oak casket, its lid bound shut with twisted wire."""
    return [
        rect(-25, -6, 50, 26, r=3, fill=P.oak, stroke=P.ink, sw=SW),
        path("M-26,-6 L-26,-12 Q-26,-20 -16,-20 L16,-20 Q26,-20 26,-12 L26,-6 Z", fill=P.oak_lt, stroke=P.ink, sw=SW),
        rect(-5, -9, 10, 8, r=1.5, fill=P.brass, stroke=P.ink, sw=2),
        # the wire, crossing over lid and box
        path("M-14,-21 L-12,21", stroke=P.ink, sw=4.5), path("M-14,-21 L-12,21", stroke=P.steel_lt, sw=2),
        path("M14,-21 L12,21", stroke=P.ink, sw=4.5), path("M14,-21 L12,21", stroke=P.steel_lt, sw=2),
        path("M-26,6 L26,4", stroke=P.ink, sw=4.5), path("M-26,6 L26,4", stroke=P.steel_lt, sw=2),
        path("M10,4 Q18,-2 20,-8 Q24,-4 22,2", stroke=P.steel_dk, sw=2),
        line(-20, 14, 20, 14, stroke=P.oak_dk, sw=1.6),
    ]


def casket_open():
    """The casket as its page leaves it: the lid up, the wire cut, its ends lying beside it."""
    return [
        poly([(-25, -6), (25, -6), (28, -26), (-28, -26)], fill=P.oak_lt, stroke=P.ink, sw=SW),
        poly([(-20, -8), (20, -8), (23, -23), (-23, -23)], fill="#6b2230"),
        rect(-25, -6, 50, 26, r=3, fill=P.oak, stroke=P.ink, sw=SW),
        rect(-21, -4, 42, 7, fill="#3a1d10"),
        line(-20, 14, 20, 14, stroke=P.oak_dk, sw=1.6),
        [[path(d, stroke=P.ink, sw=4.5), path(d, stroke=P.steel_lt, sw=2)] for d in ("M-29,26 Q-25,20 -20,24", "M19,26 Q24,20 29,24")],
        [circle(x, y, 1.8, fill=P.white, stroke=P.ink, sw=1) for x, y in ((-20, 24), (29, 24))],
    ]


def clapper():
    """A bell clapper: an iron rod with a loop at the top and a heavy ball."""
    return group([
        holed(circle_d(0, -24, 5.5), [circle_d(0, -24, 2.5)], fill=P.iron_lt, stroke=P.ink, sw=2.5),
        tube("M0,-18 L0,10", P.iron, 5),
        circle(0, 16, 10, fill=P.iron, stroke=P.ink, sw=SW),
        shine(arc(0, 16, 6.5, 200, 260), 2, 0.6),
        stroke("M-1.5,-14 L-1.5,6", P.iron_lt, 1.4),
    ], transform=at(0, 0, 28))


def sack():
    """A small burlap sack tied shut with a knotted cord."""
    return [
        path("M-20,26 Q-28,6 -16,-8 L-8,-14 L8,-14 L16,-8 Q28,6 20,26 Z", fill=P.sack, stroke=P.ink, sw=SW),
        path("M-8,-14 L-12,-24 Q0,-20 12,-24 L8,-14 Z", fill=P.sack, stroke=P.ink, sw=2.5),
        path("M-11,-13 Q0,-8 11,-13", stroke=P.ink, sw=5), path("M-11,-13 Q0,-8 11,-13", stroke=P.rope, sw=2.5),
        path("M0,-10 Q-8,-2 -6,4", stroke=P.ink, sw=4.5), path("M0,-10 Q-8,-2 -6,4", stroke=P.rope, sw=2),
        path("M1,-10 Q8,-4 9,2", stroke=P.ink, sw=4.5), path("M1,-10 Q8,-4 9,2", stroke=P.rope, sw=2),
        circle(0, -10, 3.2, fill=P.rope_dk, stroke=P.ink, sw=1.8),
        [path(f"M{x},{y} l3,2", stroke=P.sack_dk, sw=1.5) for x, y in ((-12, 6), (4, 12), (-4, 18), (10, 2))],
        path("M-16,10 Q-14,-2 -8,-8", stroke="#d4bb8a", sw=2),
    ]


def sack_open():
    """The sack as its page leaves it: the cord cut, the neck open."""
    return [
        path("M-20,26 Q-28,6 -16,-10 L16,-10 Q28,6 20,26 Z", fill=P.sack, stroke=P.ink, sw=SW),
        ellipse(0, -10, 17, 6, fill=P.sack_dk, stroke=P.ink, sw=2.5),
        ellipse(0, -9, 12, 3.5, fill="#3a2a14"),
        [path(f"M{x},{y} l3,2", stroke=P.sack_dk, sw=1.5) for x, y in ((-12, 6), (4, 12), (-4, 18), (10, 2))],
        path("M-16,10 Q-14,-2 -10,-6", stroke="#d4bb8a", sw=2),
        path("M-28,26 Q-24,19 -17,23", stroke=P.ink, sw=4.5), path("M-28,26 Q-24,19 -17,23", stroke=P.rope, sw=2),
    ]


def pocket_watch():
    """A gold pocket watch, lid shut, on a short chain."""
    chain = [holed(circle_d(x, y, 3.4), [circle_d(x, y, 1.6)], fill=P.gold, stroke=P.ink, sw=1.4)
             for x, y in ((-10, -27), (-16, -24), (-21, -19), (-24, -13))]
    return [
        chain,
        rect(-3.5, -27, 7, 6, r=1.5, fill=P.gold, stroke=P.ink, sw=2),
        holed(circle_d(0, -28.5, 4), [circle_d(0, -28.5, 2)], fill=P.gold, stroke=P.ink, sw=1.8),
        circle(0, 1, 22, fill=P.gold, stroke=P.ink, sw=SW),
        circle(0, 1, 17, fill=P.gold_lt, stroke=P.gold_dk, sw=2),
        [line(*polar(0, 1, 12, a), *polar(0, 1, 16, a), stroke=P.gold_dk, sw=1.6) for a in range(0, 360, 30)],
        path("M-8,-9 Q0,-14 8,-9", stroke=P.white, sw=2.5, opacity=0.7),
        circle(0, 1, 4, fill=P.gold_dk),
    ]


def valve_wheel():
    grips = [circle(*polar(0, 0, 23, a), 4.2, fill=P.red, stroke=P.ink, sw=2.5) for a in range(0, 360, 60)]
    spokes = [tube(f"M0,0 L{polar(0, 0, 21, a)[0]:.1f},{polar(0, 0, 21, a)[1]:.1f}", P.red, 4) for a in (-90, 30, 150)]
    return [grips,
            ring(0, 0, 25, 18, fill=P.red, stroke=P.ink, sw=SW),
            spokes,
            shine(arc(0, 0, 21.5, 200, 250), 2, 0.6),
            circle(0, 0, 7.5, fill=P.red, stroke=P.ink, sw=SW),
            rect(-3, -3, 6, 6, fill=P.ink)]


def rope():
    """A coil of hemp rope, one end hanging loose."""
    coils = []
    for i, (rx, ry) in enumerate(((24, 14), (19, 10.5), (14, 7))):
        coils.append(ellipse(0, 4 - i * 2, rx, ry, stroke=P.ink, sw=8))
        coils.append(ellipse(0, 4 - i * 2, rx, ry, stroke=P.rope, sw=4.5))
        coils.append(path(arc(0, 4 - i * 2, rx, 200, 250), stroke=P.rope_lt, sw=1.5))
    return [coils,
            path("M20,10 Q26,20 18,27", stroke=P.ink, sw=8), path("M20,10 Q26,20 18,27", stroke=P.rope, sw=4.5),
            [path(f"M{x},{y} l2,-3", stroke=P.rope_dk, sw=1.4) for x, y in ((-20, 8), (-10, 16), (8, 16), (18, 6))]]
