"""Spot 10: a magic lantern on its stand, aimed at a small screen: its lamp socket is empty. The
light bulb (item 6) screwed in, the switch on its side lights it, and the screen shows four
digits in the copper of the digit lock (lock 1, spot 1): the answer, from the scene table."""
from artkit.svg import circle, ellipse, group, line, path, picture, poly, rect
from artkit.symbols import area, clip, inst, pic

from ..items.glyphs import symbol
from ..room import P, closeup_wall, lock_colours, shadow
from ..spotkit import close_pic, fade_in, frames_of, ghost, thumb

SPOT, POS = 10, (420, 326)
VIEW = 2
S = 0.25
LX, LY = 250, 300       # the lantern's centre in the close-up
SCREEN = (400, 120, 270, 150)


def lantern(lit=False, bulb=False):
    """The projector about its own centre."""
    parts = [shadow(0, 110, 90, 10, 0.3),
             path("M-40,110 L0,40 L40,110", stroke=P.wood_dk, sw=10), path("M-40,110 L0,40 L40,110", stroke=P.wood, sw=5),
             rect(-90, -50, 150, 96, r=10, fill=P.gold, stroke=P.gold_dk),
             rect(-80, -40, 130, 20, r=6, fill=P.gold_lt, opacity=0.6),
             rect(60, -26, 60, 48, r=6, fill=P.gold_dk, stroke=P.outline),
             ellipse(122, -2, 10, 26, fill=P.glass if lit else "#1a1030", stroke=P.outline, sw=2.5),
             rect(-60, -84, 34, 36, r=4, fill=P.iron, stroke=P.iron_dk),            # the chimney
             circle(-30, 0, 30, fill="#1a1030", stroke=P.gold_dk),                  # the lamp window
             rect(-4, 18, 26, 18, r=3, fill=P.iron, stroke=P.iron_dk, sw=2.5),      # the switch plate
             ]
    if bulb:
        parts += [circle(-30, 0, 22, fill="#fff3c4" if lit else "#e8dcae", stroke="#b08a2a", sw=2.5)]
    return parts


def switch(on):
    a = -30 if on else 30
    return group([rect(-3, -16, 6, 18, r=3, fill=P.iron_dk, stroke=P.outline, sw=2), circle(0, -16, 6, fill="#d1495b",
                                                                                            stroke="#8a2327", sw=2)],
                 transform=f"translate({LX + 9},{LY + 27}) rotate({a})")


def screen(lit, answer):
    x, y, w, h = SCREEN
    col, light, dark = lock_colours("1")
    parts = [rect(x - 8, y - 8, w + 16, h + 16, r=6, fill=P.wood_dk, stroke=P.outline),
             rect(x, y, w, h, fill="#e9e2cf" if lit else "#5d5670", stroke=P.outline, sw=2)]
    if lit:
        parts += [rect(x + 8, y + 8, w - 16, h - 16, r=8, fill=col, stroke=dark, sw=3)]
        step = (w - 40) / len(answer)
        for i, a in enumerate(answer):
            cx = x + 20 + step * (i + 0.5)
            parts += [rect(cx - 26, y + 40, 52, 70, r=6, fill="#120f26", stroke=dark, sw=2.5),
                      group(symbol("1", a), transform=f"translate({cx},{y + 75}) scale(1.4)")]
    return parts


def build(art):
    answer = art.lock("1").answer
    defs, wall = closeup_wall(seed=101, floor_y=430)
    back = close_pic(VIEW, SPOT, "back", [wall], defs=defs)
    dark_scr = close_pic(VIEW, SPOT, "screen_dark", screen(False, answer), box=(390, 100, 290, 190))
    lit_scr = close_pic(VIEW, SPOT, "screen_lit", screen(True, answer), box=(390, 100, 290, 190))
    beam = close_pic(VIEW, SPOT, "beam", [poly([(LX + 130, LY - 26), (SCREEN[0] + 4, SCREEN[1] + 6),
                                                (SCREEN[0] + 4, SCREEN[1] + SCREEN[3] - 6), (LX + 130, LY + 22)],
                                               fill="#fff3c4", opacity=0.35)], box=(LX + 120, 110, 300, 230))
    body = lambda lit, bulb: close_pic(VIEW, SPOT, f"lantern{'_lit' if lit else ''}{'_bulb' if bulb else ''}",
                                       [group(lantern(lit, bulb), transform=f"translate({LX},{LY})")])
    empty, fitted, lit = body(False, False), body(False, True), body(True, True)
    sw_off = close_pic(VIEW, SPOT, "switch_off", [switch(False)], box=(LX - 20, LY - 10, 60, 60))
    sw_on = close_pic(VIEW, SPOT, "switch_on", [switch(True)], box=(LX - 20, LY - 10, 60, 60))
    labels, last = frames_of([("a1", 1), ("a2", 16), ("a3", 1), ("a4", 1)])
    a2, a3, a4 = labels["a2"], labels["a3"], labels["a4"]
    kids = [pic(back, mouse=False),
            pic(dark_scr, frames=[1, a3], mouse=False), pic(lit_scr, frames="a4", mouse=False),
            pic(empty, frames=[1, a2 + 8], mouse=False), pic(fitted, frames=[a2 + 8, a3], mouse=False),
            pic(lit, frames="a4", mouse=False), pic(beam, frames="a4", mouse=False),
            ghost(art, 6, LX - 30, LY - 2, 1.3),
            inst(art.c.item(6), x=LX - 30, y=LY - 2, scale=1.3, frames=[a2, a2 + 8], mouse=False,
                 keys=[{"frame": a2, "y": LY - 70, "alpha": 0}, {"frame": a2 + 6, "y": LY - 2, "alpha": 1, "ease": "out"}]),
            pic(sw_off, frames=[1, a3], mouse=False), pic(sw_on, frames="a4", mouse=False),
            area((LX - 110, LY - 60, 160, 110), name="hitMc", frames="a1"),
            area((LX - 14, LY + 4, 60, 56), name="ClickMc", frames="a3")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": lantern(False, False), "a2": lantern(False, True)}, (-100, -90, 230, 210))
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
