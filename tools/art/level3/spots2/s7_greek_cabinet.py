"""Spot 7: a lilac wall cabinet shut by three Greek-letter wheels (lock 7; the letters show
through the mended spyglass, page 7). Open, a crystal planet (item 4, piece 1) stands inside.
The lock takes the spyglass (item 10) when it opens."""
from ..room import closeup_wall
from ..spotkit import lock_spot
from ..things import cabinet

SPOT, POS = 7, (178, 152)
VIEW = 2
W, H = 240, 300


def cab(state):
    return cabinet(W, H, "#7a5cb0", "#a07ee0", "#3f2a6b", state, lock_id="7", wheels=3)


def build(art):
    defs, wall = closeup_wall(seed=77)
    return lock_spot(art, SPOT, VIEW, "7", cab, (W, H), 0.22, "obj4_1", (0, H * 0.62 - H / 2 - 28), (-60, -H / 2 + H * 0.3 - 26, 120, 56),
                     (defs, wall), oy=240, thumb_extra_top=20)
