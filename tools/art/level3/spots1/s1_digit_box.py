"""Spot 1: an iron-bound copper box on the writing desk, shut by four digit wheels (lock 1; the
digits shine from the magic lantern, spot 10). Open, the screwdriver (item 1) lies inside."""
from ..room import closeup_wall, desk_top
from ..spotkit import lock_spot
from ..things import chest

SPOT, POS = 1, (262, 274)
VIEW = 1
W, H = 300, 220


def box(state):
    return chest(W, H, "#7a4a3a", "#9a6450", "#45261c", state, lock_id="1", wheels=4)


def build(art):
    defs, wall = closeup_wall(seed=11)
    top = -H / 2 + H * 0.28
    return lock_spot(art, SPOT, VIEW, "1", box, (W, H), 0.22, "obj1_0", (0, top - 12), (-70, top + 30, 140, 80),
                     (defs, [wall, desk_top(346)]))
