"""Spot 6: a tall astronomical clock, stopped: its pendulum hook hangs empty behind the glass.
The pendulum (item 19) hung on it swings, the clock strikes and the little door in its dial
opens on a brass key (item 9)."""
import math

from artkit.svg import circle, group, line, path, picture, poly, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, closeup_wall, shadow
from ..spotkit import OBJ, close_pic, fade_in, frames_of, ghost, thumb

SPOT, POS = 6, (112, 292)
VIEW = 2
S = 0.25
W, H = 200, 420
CASE, CASE_LT, CASE_DK = "#5b2f25", "#7a4530", "#3a1a12"


def clock(state):
    x, y = -W / 2, -H / 2
    parts = [shadow(0, H / 2 + 6, W * 0.6, 10, 0.3),
             rect(x, y + 120, W, H - 120, r=6, fill=CASE, stroke=CASE_DK),
             rect(x + 26, y + 160, W - 52, H - 210, r=6, fill="#1a1030", stroke=CASE_DK, sw=2.5),
             rect(x + 26, y + 160, W - 52, H - 210, r=6, fill=P.glass, opacity=0.15),
             path(f"M{x + 34},{y + 170} L{x + 60},{y + 240}", stroke="#ffffff", sw=3, opacity=0.35),
             rect(x - 10, y + H - 30, W + 20, 30, r=4, fill=CASE_LT, stroke=CASE_DK),
             # the head: a dial with the sun, the moon and the twelve signs round it
             path(f"M{x - 6},{y + 126} L{x - 6},{y + 40} Q0,{y - 30} {-x + 6},{y + 40} L{-x + 6},{y + 126} Z", fill=CASE_LT,
                  stroke=CASE_DK),
             circle(0, y + 70, 60, fill=P.gold, stroke=P.gold_dk),
             circle(0, y + 70, 50, fill=P.parchment, stroke=P.gold_dk, sw=2.5),
             [circle(44 * math.cos(math.radians(a)), y + 70 + 44 * math.sin(math.radians(a)), 3, fill=P.gold_dk)
              for a in range(0, 360, 30)],
             line(0, y + 70, 0, y + 36, stroke=P.outline, sw=4), line(0, y + 70, 24, y + 82, stroke=P.outline, sw=4),
             circle(0, y + 70, 5, fill=P.outline),
             # the pendulum's hook
             rect(-6, y + 166, 12, 12, r=2, fill=P.iron, stroke=P.outline, sw=2)]
    if state == "after":
        parts += [path(f"M-20,{y + 56} A24,24 0 0,1 20,{y + 56} L20,{y + 84} L-20,{y + 84} Z", fill="#1a1030", stroke=P.gold_dk,
                       sw=2.5),
                  poly([(20, y + 56), (38, y + 50), (38, y + 90), (20, y + 84)], fill=P.gold, stroke=P.gold_dk, sw=2.5)]
    else:
        parts += [path(f"M-20,{y + 56} A24,24 0 0,1 20,{y + 56} L20,{y + 84} L-20,{y + 84} Z", fill=P.lilac, stroke=P.gold_dk,
                       sw=2.5),
                  circle(0, y + 60, 7, fill=P.star, stroke=P.gold_dk, sw=1.5)]
    return parts


def build(art):
    ox, oy = OBJ[0], 250
    defs, wall = closeup_wall(seed=66, floor_y=450)
    back = close_pic(VIEW, SPOT, "back", [wall], defs=defs)
    before = close_pic(VIEW, SPOT, "before", [group(clock("before"), transform=f"translate({ox},{oy})")])
    after = close_pic(VIEW, SPOT, "after", [group(clock("after"), transform=f"translate({ox},{oy})")])
    labels, last = frames_of([("a1", 1), ("a2", 20), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    hook_y = oy - H / 2 + 172
    swing = [{"frame": 1, "rotation": -14, "ease": "out"}, {"frame": 15, "rotation": 14, "ease": "out"},
             {"frame": 30, "rotation": -14}]
    pendulum = {"frames": 30, "loop": True, "autoplay": True, "mouse": False,
                "children": [{"symbol": art.c.prefix + "Pendulum6", "keys": swing}]}
    kids = [pic(back, mouse=False),
            pic(before, frames=[1, a2 + 10], mouse=False),
            fade_in(after, a2 + 10, a3),
            ghost(art, 19, ox, hook_y + 46, 2.4),
            inst(art.c.item(19), x=ox, y=hook_y + 46, scale=2.4, frames=[a2, a2 + 6], mouse=False,
                 keys=[{"frame": a2, "y": hook_y - 20, "alpha": 0}, {"frame": a2 + 6, "y": hook_y + 46, "alpha": 1, "ease": "out"}]),
            inst(art.c.prefix + "Swing6", x=ox, y=hook_y, frames=[a2 + 7, last], mouse=False),
            inst(art.c.item(9), name="obj9_0", x=ox, y=oy - H / 2 + 72, scale=1.1, frames="a3"),
            area((ox - 70, hook_y - 10, 140, 160), name="hitMc", frames="a1")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": clock("before"), "a2": clock("after")}, (-W / 2 - 12, -H / 2 - 30, W + 24, H + 50),
               extra=[inst(art.c.prefix + "Swing6", x=0, y=(-H / 2 + 172) * S, scale=S, frames=[2, 2], mouse=False)])
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner,
            art.c.prefix + "Pendulum6": {"children": [inst(art.c.item(19), x=0, y=46, scale=2.4, mouse=False)]},
            art.c.prefix + "Swing6": pendulum}
