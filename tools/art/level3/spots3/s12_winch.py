"""Spot 12: the curtain's winch on the wall beside it, its crank gone (a square shaft sticks out).
The crank handle (item 20) fitted, a tap winds it: the rope runs, the curtain rises (the spot
closes by itself and spot 16, the painting, opens). The thumbnail shows the crank fitted (a2)
and the rope wound on the drum (a3)."""
from artkit.svg import circle, group, line, path, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, closeup_wall
from ..spotkit import close_pic, fade_in, frames_of, ghost, thumb

SPOT, POS = 12, (492, 204)
VIEW = 3
S = 0.24
CX, CY = 330, 250       # the drum's axle in the close-up


def winch(crank=False, wound=False):
    parts = [rect(-120, -150, 240, 300, r=12, fill=P.iron, stroke=P.iron_dk),
             rect(-108, -138, 216, 276, r=8, stroke=P.iron_lt, sw=2),
             [circle(x, y, 6, fill=P.iron_lt, stroke=P.iron_dk, sw=2) for x in (-96, 96) for y in (-126, 126)],
             circle(0, 0, 78, fill=P.gold_dk, stroke=P.outline),
             circle(0, 0, 64, fill=P.gold, stroke=P.gold_dk),
             # the rope coming down to the drum from the curtain above
             line(-60, -150, -60, -40, stroke="#c9b07a", sw=10), line(-60, -150, -60, -40, stroke="#e7d3a0", sw=5)]
    if wound:
        parts += [circle(0, 0, 60, fill="#d8c69c", stroke="#a8935f", sw=3),
                  [path(f"M{-58},{y} Q0,{y - 6} 58,{y}", stroke="#a8935f", sw=3) for y in range(-44, 48, 12)]]
    parts += [circle(0, 0, 22, fill=P.gold_lt, stroke=P.gold_dk), rect(-10, -10, 20, 20, fill=P.iron_dk, stroke=P.outline, sw=2)]
    return parts


def build(art):
    defs, wall = closeup_wall(seed=121)
    back = close_pic(VIEW, SPOT, "back", [wall], defs=defs)
    body = close_pic(VIEW, SPOT, "winch", [group(winch(), transform=f"translate({CX},{CY})")])
    wound = close_pic(VIEW, SPOT, "winch_wound", [group(winch(wound=True), transform=f"translate({CX},{CY})")])
    labels, last = frames_of([("a1", 1), ("a2", 1), ("a3", 24), ("a4", 1)])
    a2, a3, a4 = labels["a2"], labels["a3"], labels["a4"]
    # the crank about the axle: its arm points right, its grip out to the side
    arm = {"children": [inst(art.c.item(20), x=40, y=-20, scale=3.0, mouse=False)]}
    turns = [{"frame": a3, "rotation": 0}, {"frame": a4, "rotation": 720, "ease": "out"}]
    kids = [pic(back, mouse=False), pic(body, frames=[1, a3 + 12], mouse=False), fade_in(wound, a3 + 12, a4),
            ghost(art, 20, CX + 40, CY - 20, 3.0),
            inst(art.c.prefix + "Crank12", x=CX, y=CY, frames=[a2, last], mouse=False, keys=turns),
            area((CX - 120, CY - 110, 240, 220), name="hitMc", frames="a1"),
            area((CX - 60, CY - 120, 230, 200), name="ClickMc", frames="a2")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": winch(), "a2": winch(), "a3": winch(wound=True)}, (-124, -154, 248, 308),
               extra=[inst(art.c.prefix + "Crank12", x=0, y=0, scale=S, frames=[2, 3], mouse=False)])
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner, art.c.prefix + "Crank12": arm}


