"""Backdrops of the close-ups: the wall or floor of the object seen near, filling the stage."""
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import lin_grad, line, path, poly, rect

from .walls import bricks, stone_shade, vignette, vignette_rect


def stone_wall(floor_y=410, seed=0):
    """Big dressed stones down to a strip of floor tiles."""
    defs = [stone_shade("csShade"), *vignette("csVig")]
    h = floor_y / 3
    parts = [rect(0, 0, 800, floor_y, fill=P.stone)]
    for r in range(3):
        y = r * h
        off = (r * 170 + seed) % 300
        parts.append(line(0, y, 800, y, stroke=P.stone_dk, sw=5))
        for x in range(-off, 800, 300):
            if x > 0:
                parts.append(line(x, y, x, y + h, stroke=P.stone_dk, sw=5))
            parts.append(path(f"M{x + 12},{y + h - 9} L{x + 288},{y + h - 9}", stroke="#d2c4a6", sw=6))
            parts.append(path(f"M{x + 40},{y + 30} q20,-6 40,0", stroke="#d8cbb0", sw=3))
    parts += [rect(0, 0, 800, floor_y, fill="url(#csShade)"),
              rect(0, floor_y - 8, 800, 22, fill="#c8643b", stroke="#8e3f22"),
              floor_strip(floor_y + 14),
              vignette_rect("csVig")]
    return defs, parts


def floor_strip(top):
    parts = [rect(0, top, 800, 480 - top, fill=P.cream)]
    for i, x in enumerate(range(-100, 900, 160)):
        parts.append(poly([(x, top), (x + 160, top), (x + 160 + (x + 80 - 350) * 0.25, 480),
                           (x + (x - 80 - 350) * 0.25, 480)], fill=P.cream if i % 2 else "#e6b58f",
                          stroke="#c99a77", sw=3))
    return parts


def brick_wall(floor_y=410, seed=0):
    defs = [lin_grad("cbShade", [(0, "#ffffff", 0.12), (100, "#3a1a0c", 0.25)]), *vignette("cbVig")]
    parts = [bricks(0, 0, 800, floor_y, bh=54, bw=136, seed=seed),
             rect(0, 0, 800, floor_y, fill="url(#cbShade)"),
             rect(0, floor_y - 8, 800, 22, fill="#c8643b", stroke="#8e3f22"),
             floor_strip(floor_y + 14),
             vignette_rect("cbVig")]
    return defs, parts


def floor_tiles_top(grout_y=250):
    """The floor seen from above: big square tiles in two tones, a grout line at grout_y."""
    defs = [*vignette("cfVig")]
    parts = []
    s = 170
    for r in range(-2, 4):
        for c in range(-1, 6):
            x, y = c * s - 40, r * s + grout_y
            parts.append(rect(x, y, s, s, fill=P.cream if (r + c) % 2 else "#e6b58f", stroke="#c99a77", sw=4))
    parts.append(vignette_rect("cfVig"))
    return defs, parts


def wood_top(y0, y1):
    """A wooden table top's grain between y0 and y1."""
    parts = [rect(0, y0, 800, y1 - y0, fill=P.wood_lt, stroke=P.wood_dk)]
    for i, y in enumerate(range(int(y0) + 14, int(y1), 18)):
        parts.append(path(f"M0,{y} Q200,{y - 4 + (i % 3) * 3} 400,{y} T800,{y}", stroke=P.wood, sw=2.5))
    return parts

