"""Spot 24: a yellow cabinet on the wall shelf shut by four sky-sign wheels (lock 24; the
almanac, page 6, shows the signs). Open, a crystal planet (item 4, piece 3) stands inside; the
almanac is used up."""
from ..room import closeup_wall
from ..spotkit import lock_spot
from ..things import cabinet

SPOT, POS = 24, (586, 170)
VIEW = 5
W, H = 240, 280


def cab(state):
    return cabinet(W, H, "#c9a21f", "#f2cc3c", "#6e560a", state, lock_id="24", wheels=4)


def build(art):
    defs, wall = closeup_wall(seed=241)
    return lock_spot(art, SPOT, VIEW, "24", cab, (W, H), 0.22, "obj4_3", (0, H * 0.62 - H / 2 - 28), (-70, -H / 2 + H * 0.3 - 26, 140, 56),
                     (defs, wall), oy=240, thumb_extra_top=20)
