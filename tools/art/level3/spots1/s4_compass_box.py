"""Spot 4: a teal box on the wall shelf with a compass rose on its front, shut by four compass
wheels (lock 4; the rose lit on the gallery shelf, spot 27, gives the order). Open, the star
almanac (item 2) lies inside."""
from ..room import closeup_wall, desk_top
from ..spotkit import lock_spot
from ..things import chest

SPOT, POS = 4, (112, 206)
VIEW = 1
W, H = 280, 190


def box(state):
    return chest(W, H, "#1f7d76", "#2fa39a", "#0f4a45", state, lock_id="4", wheels=4, feet=False)


def build(art):
    defs, wall = closeup_wall(seed=44)
    top = -H / 2 + H * 0.28
    return lock_spot(art, SPOT, VIEW, "4", box, (W, H), 0.2, "obj2_0", (0, top - 14), (-70, top + 20, 140, 70),
                     (defs, [wall, desk_top(336, "#9c5f42")]), oy=240)
