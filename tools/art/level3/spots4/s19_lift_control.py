"""Spot 19: the lift's control box: a slot for its lever, a power switch and a dark lamp. The
lever (item 18) goes into its slot (a2); the switch turns the power on and the lamp lights (a3 to
a4); pulling the lever (a5) calls the lift down, and the room turns to view 5, where it waits."""
from artkit.svg import circle, group, line, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, closeup_wall, glow
from ..spotkit import close_pic, fade_in, frames_of, ghost, thumb

SPOT, POS = 19, (566, 190)
VIEW = 4
S = 0.22
W, H = 360, 300
SLOT = (60, 10)          # the lever's foot in the box (about its centre)
SWITCH = (-90, 40)
LAMP = (-90, -70)


def box(power=False):
    parts = [rect(-W / 2 + 8, -H / 2 + 10, W, H, r=14, fill=P.outline, opacity=0.35),
             rect(-W / 2, -H / 2, W, H, r=14, fill=P.iron, stroke=P.iron_dk),
             rect(-W / 2 + 14, -H / 2 + 14, W - 28, H - 28, r=10, stroke=P.iron_lt, sw=2),
             rect(SLOT[0] - 20, SLOT[1] - 110, 40, 200, r=8, fill="#120f26", stroke=P.iron_dk),
             [line(SLOT[0] - 30, SLOT[1] + y, SLOT[0] - 22, SLOT[1] + y, stroke=P.gold, sw=3) for y in (-90, -40, 10, 60)],
             circle(LAMP[0], LAMP[1], 30, fill=P.gold, stroke=P.gold_dk),
             circle(LAMP[0], LAMP[1], 21, fill=P.star if power else "#3a2f2a", stroke=P.gold_dk, sw=2.5),
             rect(SWITCH[0] - 34, SWITCH[1] - 44, 68, 88, r=10, fill=P.iron_dk, stroke=P.outline)]
    if power:
        parts += [glow(LAMP[0], LAMP[1], 50, opacity=0.5)]
    return parts


def switch(on):
    a = -40 if on else 40
    return group([rect(-7, -40, 14, 42, r=7, fill=P.iron_lt, stroke=P.outline, sw=2.5), circle(0, -40, 11, fill="#d1495b",
                                                                                               stroke="#8a2327", sw=2.5)],
                 transform=f"rotate({a})")


def build(art):
    ox, oy = 350, 240
    defs, wall = closeup_wall(seed=191)
    back = close_pic(VIEW, SPOT, "back", [wall, group(box(), transform=f"translate({ox},{oy})")], defs=defs)
    power = close_pic(VIEW, SPOT, "power", [group(box(True), transform=f"translate({ox},{oy})")])
    sw_off = close_pic(VIEW, SPOT, "switch_off", [switch(False)], box=(-50, -60, 100, 80))
    sw_on = close_pic(VIEW, SPOT, "switch_on", [switch(True)], box=(-50, -60, 100, 80))
    labels, last = frames_of([("a1", 1), ("a2", 1), ("a3", 12), ("a4", 1), ("a5", 18), ("a6", 1)])
    a2, a3, a4, a5, a6 = (labels[l] for l in ("a2", "a3", "a4", "a5", "a6"))
    lx, ly = ox + SLOT[0], oy + SLOT[1]
    lever_keys = [{"frame": a2, "rotation": -30, "y": ly - 40}, {"frame": a5, "rotation": -30, "y": ly - 40},
                  {"frame": a6, "rotation": 30, "y": ly + 40, "ease": "in"}]
    kids = [pic(back, mouse=False),
            fade_in(power, a3 + 4, last),
            pic(sw_off, x=ox + SWITCH[0], y=oy + SWITCH[1] + 20, frames=[1, a3 + 4], mouse=False),
            pic(sw_on, x=ox + SWITCH[0], y=oy + SWITCH[1] + 20, frames=[a3 + 4, last], mouse=False),
            ghost(art, 18, lx, ly - 40, 2.8, -30),
            inst(art.c.item(18), x=lx, y=ly - 40, scale=2.8, rotation=-30, frames=[a2, last], mouse=False, keys=lever_keys),
            area((lx - 70, ly - 130, 140, 230), name="hitMc", frames="a1"),
            area((ox + SWITCH[0] - 50, oy + SWITCH[1] - 50, 100, 110), name="ClickMc", frames="a2"),
            area((lx - 60, ly - 140, 120, 160), name="ClickMc1", frames="a4")]
    inner = clip(kids, frames=last, labels=labels)
    th_states = {"a1": box(), "a2": box(), "a3": box(True), "a4": box(True)}
    th = thumb(art, SPOT, VIEW, S, th_states, (-W / 2 - 4, -H / 2 - 60, W + 16, H + 80),
               extra=[inst(art.c.item(18), x=SLOT[0] * S, y=(SLOT[1] - 40) * S, scale=2.8 * S, rotation=-30, frames=[2, 3],
                           mouse=False),
                      inst(art.c.item(18), x=SLOT[0] * S, y=(SLOT[1] + 40) * S, scale=2.8 * S, rotation=30, frames=[4, 4],
                           mouse=False)])
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
