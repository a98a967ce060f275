"""Spot 26: a squat clockwork safe with three empty fittings on its door: a cog-shaped recess, a
winding hole and a square boss for a handle. The brass cog (item 3) goes in first (a2); 300 ms
later the winding hole waits for the winding key (item 26), which winds it (a3 to a4); then the
boss takes the spoked handle (item 21), which turns and opens the door (a5 to a6) on the eyepiece
(item 22)."""
from artkit.svg import circle, gear_path, group, path, poly, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, closeup_wall, shadow
from ..spotkit import close_pic, fade_in, frames_of, ghost, thumb

SPOT, POS = 26, (126, 330)
VIEW = 5
S = 0.25
W, H = 380, 300
COG = (-100, -40)
HOLE = (10, -70)
BOSS = (100, 40)
SAFE, SAFE_LT, SAFE_DK = "#3b4f5e", "#58707f", "#1f2c36"


def safe(state):
    x, y = -W / 2, -H / 2
    parts = [shadow(0, H / 2 + 8, W * 0.56, 12, 0.3),
             rect(x, y, W, H, r=16, fill=SAFE, stroke=SAFE_DK),
             [rect(fx, H / 2 - 6, 40, 16, r=4, fill=P.iron_dk, stroke=P.outline) for fx in (x + 20, x + W - 60)]]
    if state == "open":
        parts += [rect(x + 20, y + 20, W - 40, H - 40, r=10, fill="#0b0a1c", stroke=SAFE_DK),
                  rect(x + 30, y + H * 0.6, W - 60, 12, fill=SAFE_LT, stroke=SAFE_DK, sw=2),
                  poly([(x + W - 20, y + 20), (x + W + 70, y - 10), (x + W + 70, y + H + 10), (x + W - 20, y + H - 20)],
                       fill=SAFE_LT, stroke=SAFE_DK)]
        return parts
    parts += [rect(x + 20, y + 20, W - 40, H - 40, r=10, fill=SAFE_LT, stroke=SAFE_DK, sw=2.5),
              [circle(sx, sy, 7, fill=P.gold, stroke=P.gold_dk, sw=2) for sx in (x + 36, x + W - 36) for sy in (y + 36, y + H - 36)],
              # the cog's recess
              path(gear_path(COG[0], COG[1], 50, 40, 10, hole=12), fill="#120f26", stroke=P.gold_dk, sw=2.5),
              # the winding hole in a brass rosette
              circle(HOLE[0], HOLE[1], 26, fill=P.gold, stroke=P.gold_dk), rect(HOLE[0] - 6, HOLE[1] - 6, 12, 12, fill="#120f26"),
              # the handle's boss
              circle(BOSS[0], BOSS[1], 30, fill=P.iron_dk, stroke=P.outline), rect(BOSS[0] - 8, BOSS[1] - 8, 16, 16, fill="#120f26")]
    return parts


def build(art):
    ox, oy = 350, 240
    defs, wall = closeup_wall(seed=261)
    back = close_pic(VIEW, SPOT, "back", [wall], defs=defs)
    shut = close_pic(VIEW, SPOT, "shut", [group(safe("shut"), transform=f"translate({ox},{oy})")])
    opened = close_pic(VIEW, SPOT, "open", [group(safe("open"), transform=f"translate({ox},{oy})")])
    labels, last = frames_of([("a1", 1), ("a2", 1), ("a3", 16), ("a4", 1), ("a5", 20), ("a6", 1)])
    a2, a3, a4, a5, a6 = (labels[l] for l in ("a2", "a3", "a4", "a5", "a6"))
    at = lambda p: (ox + p[0], oy + p[1])
    cx, cy = at(COG)
    hx, hy = at(HOLE)
    bx, by = at(BOSS)
    kids = [pic(back, mouse=False),
            pic(shut, frames=[1, a5 + 12], mouse=False), fade_in(opened, a5 + 10, last),
            ghost(art, 3, cx, cy, 1.85),
            inst(art.c.item(3), x=cx, y=cy, scale=1.85, frames=[a2, a5 + 12], mouse=False,
                 keys=[{"frame": a3, "rotation": 0}, {"frame": a4, "rotation": 180, "ease": "out"}]),
            ghost(art, 26, hx, hy - 20, 1.8, frames=[a2, a3]),
            inst(art.c.item(26), x=hx, y=hy - 20, scale=1.8, frames=[a3, a4 + 0], mouse=False,
                 keys=[{"frame": a3, "scaleX": 1.8, "alpha": 1}, {"frame": a3 + 6, "scaleX": -1.8},
                       {"frame": a3 + 12, "scaleX": 1.8}, {"frame": a4, "alpha": 0}]),
            ghost(art, 21, bx, by, 2.2, frames="a4"),
            inst(art.c.item(21), x=bx, y=by, scale=2.2, frames=[a5, a5 + 12], mouse=False,
                 keys=[{"frame": a5, "rotation": 0}, {"frame": a5 + 10, "rotation": 120, "ease": "out"}]),
            inst(art.c.item(22), name="obj22_0", x=ox, y=oy - 10, scale=1.8, frames="a6"),
            area((cx - 70, cy - 70, 140, 140), name="hitMc", frames="a1"),
            area((hx - 50, hy - 70, 100, 110), name="hitMc1", frames="a2"),
            area((bx - 60, by - 60, 120, 120), name="hitMc2", frames="a4")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": safe("shut"), "a2": safe("shut"), "a3": safe("open")}, (-W / 2 - 4, -H / 2 - 20, W + 90, H + 40),
               copies={"a3": [("obj22_0", 0, -10, 1.8)]},
               extra=[inst(art.c.item(3), x=COG[0] * S, y=COG[1] * S, scale=1.85 * S, frames=[2, 2], mouse=False)])
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
