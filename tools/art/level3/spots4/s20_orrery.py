"""Spot 20: the orrery on its table: a brass sun with four arms whose cups stand empty. Each
crystal planet (item 4) dropped on it fills the next cup (same1 … same4, in the order they are
placed); with the fourth the arms turn, and a drawer in the table slides out with the lift's
lever (item 18)."""
import math

from artkit.svg import circle, ellipse, group, line, path, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, closeup_wall, shadow
from ..spotkit import close_pic, fade_in, frames_of, thumb

SPOT, POS = 20, (370, 290)
VIEW = 4
S = 0.26
CX, CY = 350, 210                       # the sun in the close-up
ARMS = [(70, 200), (110, -20), (150, 120), (190, 300)]   # (length, angle) of each arm
TABLE_Y = 320
DRAWER_X = -150                          # the drawer keeps clear of the Down arrow
LEVER_DY = 72                            # the lever in the open drawer, clear of the banner's strip


def cup_at(i):
    r, a = ARMS[i]
    return r * math.cos(math.radians(a)), r * math.sin(math.radians(a)) * 0.45


def orrery(planets=False, drawer_out=False):
    parts = [shadow(0, TABLE_Y - CY + 50, 260, 16, 0.3),
             rect(-250, TABLE_Y - CY, 500, 40, r=8, fill=P.wood, stroke=P.wood_dk),
             rect(-240, TABLE_Y - CY + 40, 480, 60, fill=P.wood_dk, stroke=P.outline),
             rect(DRAWER_X - 70, TABLE_Y - CY + 50 + (30 if drawer_out else 0), 140, 40, r=4, fill=P.wood_lt, stroke=P.wood_dk),
             circle(DRAWER_X, TABLE_Y - CY + 70 + (30 if drawer_out else 0), 6, fill=P.gold, stroke=P.gold_dk, sw=2),
             rect(-16, 30, 32, TABLE_Y - CY - 30, fill=P.gold_dk, stroke=P.outline),
             ellipse(0, TABLE_Y - CY, 60, 14, fill=P.gold, stroke=P.gold_dk)]
    for r, _ in ARMS:
        parts.append(ellipse(0, 0, r, r * 0.45, stroke=P.gold_dk, sw=2, opacity=0.6))
    return parts


def arms(planets):
    parts = []
    for i, (r, a) in enumerate(ARMS):
        x, y = cup_at(i)
        parts += [line(0, 0, x, y, stroke=P.gold_dk, sw=7), line(0, 0, x, y, stroke=P.gold, sw=3),
                  ellipse(x, y + 14, 16, 6, fill=P.gold, stroke=P.gold_dk, sw=2)]
        if planets:
            parts += [circle(x, y, 15, fill="#9fd3f0", stroke="#4b86b4", sw=2.5), circle(x - 5, y - 5, 4, fill="#e4f6ff")]
    parts += [circle(0, 0, 30, fill="#ffd166", stroke=P.gold_dk), circle(-8, -8, 8, fill="#fff3c4")]
    return parts


def socket_symbol(art):
    empty = close_pic(VIEW, SPOT, "cup_empty", [circle(0, 0, 15, fill="#120f26", stroke=P.gold_dk, sw=2, opacity=0.7),
                                                 circle(0, 0, 15, stroke="#9fd3f0", sw=2, opacity=0.5)], box=(-18, -18, 36, 36))
    return clip([pic(empty, frames=[1, 1], mouse=False), inst(art.c.item(4), scale=0.75, frames=[2, 2], mouse=False)],
                frames=2, labels={"a1": 1, "a2": 2})


def build(art):
    defs, wall = closeup_wall(seed=201, floor_y=440)
    back = close_pic(VIEW, SPOT, "back", [wall, group(orrery(), transform=f"translate({CX},{CY})")], defs=defs)
    empty_arms = close_pic(VIEW, SPOT, "arms_empty", [arms(False)], box=(-220, -120, 440, 240))
    full_arms = close_pic(VIEW, SPOT, "arms_full", [arms(True)], box=(-220, -120, 440, 240))
    out = close_pic(VIEW, SPOT, "drawer_out", [group(orrery(drawer_out=True), transform=f"translate({CX},{CY})")])
    labels, last = frames_of([("a1", 1), ("a2", 22), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    spin = [{"frame": a2, "scaleX": 1}, {"frame": a2 + 8, "scaleX": -1}, {"frame": a2 + 16, "scaleX": 1}]
    kids = [pic(back, mouse=False),
            pic(empty_arms, x=CX, y=CY, frames="a1", mouse=False),
            pic(full_arms, x=CX, y=CY, frames=[a2, last], mouse=False, keys=spin),
            fade_in(out, a2 + 14, last),
            [inst(art.c.socket, name=f"same{h}", x=CX + cup_at(h - 1)[0], y=CY + cup_at(h - 1)[1], frames="a1")
             for h in range(1, 5)],
            inst(art.c.item(18), name="obj18_0", x=CX + DRAWER_X, y=TABLE_Y + LEVER_DY, scale=1.0, rotation=-80, frames="a3"),
            area((CX - 220, CY - 100, 440, 200), name="hitMc", frames="a1")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": [orrery(), arms(False)], "a2": [orrery(drawer_out=True), arms(True)]},
               (-254, -130, 508, TABLE_Y - CY + 150),
               copies={"a2": [("obj18_0", DRAWER_X, TABLE_Y - CY + LEVER_DY, 1.0)]},
               extra=[inst(art.c.socket, name=f"same{h}", x=cup_at(h - 1)[0] * S, y=cup_at(h - 1)[1] * S, scale=S, frames=[1, 1])
                      for h in range(1, 5)])
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner, art.c.socket: socket_symbol(art)}
