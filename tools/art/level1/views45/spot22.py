"""Spot 22: a big terracotta pot of soil with a little marker stick in it. The trowel digs, soil
flies, and the brass key lies in the hole."""
import random

from artkit.palette import GARDEN_WALLS as P
from artkit.svg import ellipse, path, poly, rect, scaled, shadow
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, plank_wall, skirting, vignette


CX, RIM_Y, RX, RY = 350, 200, 210, 46  # the pot's rim in the close-up
VIEW_X, VIEW_Y, VIEW_S = 160, 350, 0.3
SPOT, POS = 22, (VIEW_X, VIEW_Y)


def pot():
    top, bottom = RIM_Y + 12, 440
    return [shadow(CX, bottom + 6, RX * 0.9, 16),
            path(f"M{CX - RX + 10},{top} L{CX + RX - 10},{top} L{CX + RX * 0.72},{bottom} Q{CX},{bottom + 20} "
                 f"{CX - RX * 0.72},{bottom} Z", fill=P.terra, stroke=P.terra_dk),
            path(f"M{CX - RX * 0.6},{top + 50} Q{CX - RX * 0.66},{top + 130} {CX - RX * 0.52},{bottom - 20}",
                 stroke=P.terra_lt, sw=8, opacity=0.7),
            path(f"M{CX - RX + 30},{top + 70} Q{CX},{top + 96} {CX + RX - 30},{top + 70}", stroke=P.terra_dk, sw=3, opacity=0.6),
            ellipse(CX, RIM_Y, RX + 14, RY + 10, fill=P.terra_lt, stroke=P.terra_dk),
            ellipse(CX, RIM_Y + 2, RX - 8, RY - 4, fill=P.terra_dk)]


def soil(state):
    """The soil's surface: "flat", "dug" (a pit, the spoil heaped aside) or "half"."""
    rnd = random.Random(4)
    parts = [ellipse(CX, RIM_Y + 6, RX - 14, RY - 10, fill=P.soil, stroke=P.soil_dk, sw=2.5)]
    for _ in range(26):
        x, y = CX + rnd.uniform(-170, 170), RIM_Y + 6 + rnd.uniform(-24, 24)
        if ((x - CX) / 180) ** 2 + ((y - RIM_Y - 6) / 30) ** 2 < 1:
            parts.append(ellipse(x, y, rnd.uniform(3, 6), rnd.uniform(2, 3), fill=rnd.choice([P.soil_dk, P.soil_lt])))
    if state == "flat":
        parts += [path(f"M{CX - 60},{RIM_Y + 10} Q{CX - 20},{RIM_Y - 8} {CX + 30},{RIM_Y + 6}", stroke=P.soil_lt, sw=3)]
    if state in ("half", "dug"):
        w = 70 if state == "dug" else 44
        parts += [ellipse(CX - 10, RIM_Y + 10, w, w * 0.34, fill=P.soil_dk, stroke="#3a2418", sw=2.5),
                  ellipse(CX - 10, RIM_Y + 14, w - 12, w * 0.26, fill="#3a2418")]
        heap = 1.0 if state == "dug" else 0.6
        parts += [ellipse(CX + 96 + dx * heap, RIM_Y + 6 - dy * heap, rx * (0.6 + 0.4 * heap), ry * (0.6 + 0.4 * heap),
                          fill=c, stroke=P.soil_dk, sw=2.5)
                  for dx, dy, rx, ry, c in ((-22, 4, 34, 16, P.soil), (22, 2, 30, 15, P.soil), (0, 14, 32, 18, P.soil_lt))]
        parts += [ellipse(CX + 90, RIM_Y - 6 * heap, 5, 3, fill=P.soil_dk), ellipse(CX + 110, RIM_Y - 2 * heap, 4, 2.5, fill=P.soil_dk)]
    return parts


def marker():
    """A seed marker stick: it names nothing, but says where to dig."""
    return [rect(CX - 128, RIM_Y - 70, 10, 80, fill="#d9c9a8", stroke=P.wood_dk, sw=2.5),
            poly([(CX - 140, RIM_Y - 96), (CX - 104, RIM_Y - 96), (CX - 104, RIM_Y - 66), (CX - 140, RIM_Y - 66)],
                 fill=P.cream, stroke=P.wood_dk, sw=2.5),
            path(f"M{CX - 131},{RIM_Y - 76} l5,-10 5,10 5,-10", stroke=P.leaf, sw=2.5)]


def clods():
    return [ellipse(0, 0, 9, 6, fill=P.soil_lt, stroke=P.soil_dk, sw=2), ellipse(14, 8, 6, 4, fill=P.soil, stroke=P.soil_dk, sw=2),
            ellipse(-10, 10, 5, 4, fill=P.soil_dk)]


def pictures():
    room = [glass_wall(300, rows=(110, 220)), plank_wall(60, 10, 640, 300), skirting(300), floor(330)]
    write("view4/in22_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1), pot()])
    for state in ("flat", "half", "dug"):
        write(f"view4/in22_soil_{state}.svg", (CX - RX, RIM_Y - 60, 2 * RX, 110), soil(state))
    write("view4/in22_marker.svg", (CX - 144, RIM_Y - 100, 44, 114), marker())
    write("view4/in22_clods.svg", (-16, -10, 38, 26), clods())
    s = VIEW_S
    for name, state in (("shut", "flat"), ("open", "dug")):
        write(f"view4/pot_{name}.svg", (-70, -38, 140, 116),
              scaled([pot(), soil(state), marker()], s, -CX * s, -RIM_Y * s))


def build(art):
    pictures()
    fly = lambda f0, dx, dy: [key(f0, x=CX - 10, y=RIM_Y, alpha=1, scale=0.6),  # noqa: E731
                              key(f0 + 3, x=CX - 10 + dx * 0.6, y=RIM_Y - dy, scale=1, ease="in"),
                              key(f0 + 6, x=CX - 10 + dx, y=RIM_Y + 10, alpha=0)]
    dig = [key(2, x=CX + 40, y=RIM_Y - 120, rotation=-30, alpha=0), key(3, alpha=1),
           key(5, x=CX, y=RIM_Y - 30, rotation=20, ease="in"), key(7, x=CX + 30, y=RIM_Y - 90, rotation=-20),
           key(9, x=CX - 6, y=RIM_Y - 26, rotation=24, ease="in"), key(11, x=CX + 50, y=RIM_Y - 100, rotation=-10),
           key(14, alpha=0)]
    inner = clip([pic("level1/view4/in22_bg.svg"),
                    pic("level1/view4/in22_soil_flat.svg", frames=[1, 6]),
                    pic("level1/view4/in22_soil_half.svg", frames=[7, 9]),
                    pic("level1/view4/in22_soil_dug.svg", frames=[10, 16]),
                    pic("level1/view4/in22_marker.svg", mouse=False),
                    pic("level1/view4/in22_clods.svg", frames=[5, 11], mouse=False, keys=fly(5, 160, 80)),
                    pic("level1/view4/in22_clods.svg", frames=[9, 15], mouse=False, keys=fly(9, -150, 90)),
                    inst("Item12_26", frames=[2, 14], mouse=False, keys=dig),
                    area(CX - 150, RIM_Y - 70, 300, 140, name="hitMc", frames=[1, 1]),
                    inst("Item12_21", name="obj21_0", x=CX - 10, y=RIM_Y + 4, scale=1.0, frames=[16, 16])],
                   frames=16, labels={"a1": 1, "a2": 2, "a3": 16})
    thumb = clip([pic("level1/view4/pot_shut.svg", frames=[1, 1]), pic("level1/view4/pot_open.svg", frames=[2, 2]),
                    inst("Item12_21", name="obj21_0", x=-3, y=1, scale=0.3, frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb22": thumb, "L12Inner22": inner}
