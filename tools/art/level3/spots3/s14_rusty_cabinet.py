"""Spot 14: a wooden cabinet whose hinges have rusted solid. The oil can (item 28) frees them,
the door swings open on a dial knob (item 14)."""
from artkit.svg import circle, rect

from ..room import P, closeup_wall
from ..spotkit import target_spot
from ..things import cabinet

SPOT, POS = 14, (148, 306)
VIEW = 3
W, H = 240, 300
RUST = "#a4502a"


def cab(state):
    parts = cabinet(W, H, P.wood, P.wood_lt, P.wood_dk, "open" if state == "after" else "closed")
    if state == "before":
        parts += [[circle(-W / 2 + 2, y + 11, 11, fill=RUST, opacity=0.75) for y in (-H / 2 + 18, H / 2 - 40)],
                  [circle(-W / 2 + 8 + dx, y + dy, 3, fill="#d27a45") for y in (-H / 2 + 18, H / 2 - 40)
                   for dx, dy in ((0, 4), (6, 14), (-4, 20))]]
    return parts


def build(art):
    defs, wall = closeup_wall(seed=141)
    return target_spot(art, SPOT, VIEW, 28, cab, (W, H), 0.24, (defs, wall), hit=(-W / 2 - 50, -H / 2 - 10, 130, H + 20),
                       used=(-W / 2 - 30, -H / 2 + 10, 1.6, -20), gives=[("obj14_0", 0, H * 0.62 - H / 2 - 30, 1.6)], oy=250,
                       thumb_extra=(90, 20))
