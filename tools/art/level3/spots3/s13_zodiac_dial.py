"""Spot 13: a rose dial case on its column with one zodiac wheel (lock 13; the zodiac card,
page 3, shows the sign). Open, the scissors (item 13) lie inside; the card is used up."""
from ..room import closeup_wall
from ..spotkit import lock_spot
from ..things import drum_box

SPOT, POS = 13, (566, 290)
VIEW = 3
R = 110


def dial(state):
    return drum_box(R, "#b84a7e", "#e46aa0", "#6e2347", state, "13")


def build(art):
    defs, wall = closeup_wall(seed=131, floor_y=380)
    return lock_spot(art, SPOT, VIEW, "13", dial, (2 * R, 2 * R + 60), 0.22, "obj13_0", (0, 0), (-30, -36, 60, 64),
                     (defs, wall), oy=220, wheel_scale=2.0, thumb_extra_top=10, pickup_scale=1.6)
