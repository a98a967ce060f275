"""Spot 9: a blue chest on the floor shut by four moon wheels (lock 9; the moons show through
the finder telescope, spot 21). Open, the spyglass (item 10) lies inside."""
from ..room import closeup_wall
from ..spotkit import lock_spot
from ..things import chest

SPOT, POS = 9, (578, 366)
VIEW = 2
W, H = 320, 220


def box(state):
    return chest(W, H, "#3d6fa8", "#6fa8e0", "#1f3f66", state, lock_id="9", wheels=4)


def build(art):
    defs, wall = closeup_wall(seed=99, floor_y=330)
    top = -H / 2 + H * 0.28
    return lock_spot(art, SPOT, VIEW, "9", box, (W, H), 0.24, "obj10_0", (0, top - 12), (-70, top + 30, 140, 80),
                     (defs, wall), oy=236)
