"""Spot 15: a green chest on the side table shut by four Roman-numeral wheels (lock 15; the
painting behind the curtain, spot 16, shows them). Open, the postcard (item 17) lies inside."""
from ..room import closeup_wall, desk_top
from ..spotkit import lock_spot
from ..things import chest

SPOT, POS = 15, (342, 318)
VIEW = 3
W, H = 300, 200


def box(state):
    return chest(W, H, "#3f8a3a", "#63b35a", "#1f4f1c", state, lock_id="15", wheels=4)


def build(art):
    defs, wall = closeup_wall(seed=151)
    top = -H / 2 + H * 0.28
    return lock_spot(art, SPOT, VIEW, "15", box, (W, H), 0.22, "obj17_0", (0, top - 12), (-70, top + 24, 140, 76),
                     (defs, [wall, desk_top(346)]), oy=244)
