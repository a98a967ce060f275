"""Spot 25: a crate with its lid nailed down, a "fragile" glass stencilled on it. The crowbar
prises the lid off, the nails squeal out, and the sealed parcel lies in the straw."""
import random

from artkit.palette import GARDEN_WALLS as P
from artkit.svg import group, line, scaled
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, skirting, vignette
from .lidbox import LidBox
from .solid import Face, draw_on, quad


COLOURS = {"wood": "#c4935a", "wood_lt": "#d9ab70", "wood_dk": "#7a5230", "band": "#b07f48", "band_dk": "#7a5230"}
CRATE = LidBox(185, 240, 330, 160, 150, 22, (350, -240, 900), COLOURS, bands=(0.06, 0.94))
VIEW_X, VIEW_Y, VIEW_S = 622, 372, 0.27
SPOT, POS = 25, (VIEW_X, VIEW_Y)
STRAW, STRAW_DK = "#e8c766", "#a8872e"
# where the prised lid ends up (x, y, turn, scale): on the floor in front of the crate, to the left, clear of
# the Down button and, on the view, of the inventory panel
LID_REST = (190, 446, -4, 0.55)


def nails(face, eye, popped=False):
    out = []
    for s in (0.06, 0.94):
        for t in (0.2, 0.5, 0.8):
            out += draw_on(face, eye, [([(s - 0.012, t - 0.04), (s + 0.012, t - 0.04), (s + 0.012, t + 0.04), (s - 0.012, t + 0.04)],
                                        {"fill": "#5b5f66" if not popped else "#9aa0a6", "stroke": P.ink, "sw": 1.5})])
    return out


def stencil(face, eye):
    """A stencilled wine glass: handle with care."""
    c = {"stroke": "#8e2a38", "sw": 4, "open": True}
    return draw_on(face, eye, [([(0.42, 0.28), (0.44, 0.5), (0.5, 0.56), (0.56, 0.5), (0.58, 0.28)], dict(c)),
                               ([(0.5, 0.56), (0.5, 0.74)], dict(c)), ([(0.43, 0.76), (0.57, 0.76)], dict(c))])


def lid_alone():
    """The nailed lid as it lies on the crate: the top face and its edge, planks and nails."""
    e = CRATE.eye
    faces = CRATE.lid_faces(0)
    out = [quad(faces["front"], e, fill=COLOURS["wood"], stroke=COLOURS["wood_dk"]),
           quad(faces["top"], e, fill=COLOURS["wood_lt"], stroke=COLOURS["wood_dk"])]
    out += CRATE.planks(faces["top"], 3, across=False)
    out += nails(faces["top"], e)
    return out


def straw():
    rnd = random.Random(11)
    e = CRATE.eye
    x, y, w, d = CRATE.x + 12, CRATE.y + 26, CRATE.w - 24, CRATE.d - 20
    top = Face((x, y, d), (w, 0, 0), (0, 0, -(d - 10)))
    parts = [quad(top, e, fill=STRAW, stroke=STRAW_DK)]
    for _ in range(60):
        s, t = rnd.uniform(0.02, 0.98), rnd.uniform(0.05, 0.95)
        a, b = e(top.at(s, t)), e(top.at(min(1, s + rnd.uniform(-0.08, 0.08)), min(1, t + rnd.uniform(0.02, 0.1))))
        parts.append(line(a[0], a[1], b[0], b[1], stroke=rnd.choice([STRAW_DK, "#f6dc8c"]), sw=2.5))
    return parts


def crate(open_):
    body = CRATE.draw_body(open_=open_, contents=straw() if open_ else None)
    front = Face((CRATE.x, CRATE.y, 0), (CRATE.w, 0, 0), (0, CRATE.h, 0))
    brace = draw_on(front, CRATE.eye, [([(0.08, 0.8), (0.14, 0.92), (0.92, 0.2), (0.86, 0.08)],
                                        {"fill": COLOURS["wood_lt"], "stroke": COLOURS["wood_dk"], "sw": 3})])
    return body + brace + nails(front, CRATE.eye) + stencil(front, CRATE.eye)


def pictures():
    room = [glass_wall(300, rows=(110, 220)), skirting(300), floor(330)]
    write("view5/in25_bg.svg", (0, 0, 800, 480), [room, vignette(), leafy_corner(-10, 470, 1, 1.1),
                                                  leafy_corner(810, 470, -1, 1.1), CRATE.shadow(0.25)])
    write("view5/in25_shut.svg", (0, 0, 800, 480), crate(False))
    write("view5/in25_open.svg", (0, 0, 800, 480), crate(True))
    # the lid about its own centre, so that it can be lifted and tipped aside
    cx, cy = 350, CRATE.y - 40
    write("view5/in25_lid.svg", (-220, -110, 440, 180), group(lid_alone(), transform=f"translate({-cx},{-cy})"))
    s = VIEW_S
    for name, open_ in (("shut", False), ("open", True)):
        parts = [CRATE.shadow(0.25), crate(open_)] + ([] if open_ else lid_alone())
        if open_:  # the prised lid on the floor beside the crate
            x, y, a, k = LID_REST
            parts.append(group(lid_alone(), transform=f"translate({x},{y}) rotate({a}) scale({k}) translate({-cx},{-cy})"))
        write(f"view5/crate_{name}.svg", (-54, -44, 108, 84) if not open_ else (-80, -44, 134, 104),
              scaled(parts, s, -350 * s, -300 * s))
    return cx, cy


def build(art):
    cx, cy = pictures()
    pry = [key(2, x=CRATE.x + CRATE.w - 30, y=CRATE.y - 70, rotation=-40, alpha=0), key(3, alpha=1),
           key(5, x=CRATE.x + CRATE.w - 10, y=CRATE.y - 20, rotation=-20, ease="in"), key(8, rotation=10),
           key(10, rotation=-30), key(12, rotation=15, alpha=1), key(14, alpha=0)]
    lid = [key(1, x=cx, y=cy, rotation=0), key(5, y=cy), key(8, y=cy - 14, rotation=-3), key(10, y=cy - 6, rotation=2),
           key(12, y=cy - 50, rotation=-8, ease="in"), key(15, x=200, y=cy + 40, rotation=-6, scale=0.7),
           key(18, x=LID_REST[0], y=LID_REST[1], rotation=LID_REST[2], scale=LID_REST[3])]
    inner = clip([pic("level1/view5/in25_bg.svg"),
                    pic("level1/view5/in25_shut.svg", frames=[1, 11]),
                    pic("level1/view5/in25_open.svg", frames=[12, 18]),
                    inst("Item12_24", name="obj24_0", x=350, y=CRATE.y - 6, scale=1.2, frames=[18, 18]),
                    pic("level1/view5/in25_lid.svg", mouse=False, keys=lid),
                    inst("Item12_11", frames=[2, 14], mouse=False, keys=pry),
                    area(CRATE.x + 20, CRATE.y - 110, CRATE.w - 40, 150, name="hitMc", frames=[1, 1])],
                   frames=18, labels={"a1": 1, "a2": 2, "a3": 18})
    thumb = clip([pic("level1/view5/crate_shut.svg", frames=[1, 1]), pic("level1/view5/crate_open.svg", frames=[2, 2]),
                    inst("Item12_24", name="obj24_0", x=0, y=(CRATE.y - 6 - 300) * VIEW_S, scale=0.32, frames=[2, 2],
                         mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb25": thumb, "L12Inner25": inner}
