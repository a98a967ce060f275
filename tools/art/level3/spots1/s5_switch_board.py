"""Spot 5: a board of blued iron on the wall with ten lamp switches (lock 5; the lamp board of
spot 18 shows which are on). Open, its little door shows the light bulb (item 6)."""
from ..room import closeup_wall
from ..spotkit import lock_spot
from ..things import panel_board

SPOT, POS = 5, (548, 168)
VIEW = 1
W, H = 440, 300


def board(state):
    return panel_board(W, H, state, "5", 10)


def build(art):
    defs, wall = closeup_wall(seed=55)
    return lock_spot(art, SPOT, VIEW, "5", board, (W, H), 0.2, "obj6_0", (0, H * 0.19), (-110, -H / 2 + H * 0.3 - 30, 220, 60),
                     (defs, wall), oy=230, wheel_scale=0.95, step=56, thumb_extra_top=10, pickup_scale=1.4)
