"""Spot 21: a small finder telescope on its tripod, its eyepiece missing. The eyepiece (item 22)
fitted, a look through it shows four moons in the blue frame of the moon lock (lock 9, spot 9),
from the scene table."""
from artkit.svg import circle, group, line, path, rect

from ..items.glyphs import symbol
from ..room import P, closeup_wall, closeup_dome, lock_colours, shadow
from ..spotkit import target_spot

SPOT, POS = 21, (134, 318)
VIEW = 4


def scope(state):
    parts = [shadow(0, 160, 100, 10, 0.3),
             path("M-80,160 L0,30 L80,160 M0,30 L0,160", stroke=P.wood_dk, sw=10),
             path("M-80,160 L0,30 L80,160 M0,30 L0,160", stroke=P.wood, sw=5),
             group([rect(-120, -24, 230, 48, r=8, fill=P.gold, stroke=P.gold_dk),
                    rect(100, -32, 36, 64, r=6, fill=P.gold_dk, stroke=P.outline),
                    rect(-140, -14, 22, 28, r=4, fill=P.iron, stroke=P.iron_dk),
                    line(-110, -14, 90, -14, stroke=P.gold_lt, sw=4)], transform="translate(0,10) rotate(-25)"),
             circle(0, 24, 14, fill=P.gold, stroke=P.gold_dk)]
    return parts


def view_through(answer):
    col, light, dark = lock_colours("9")
    step = 110
    parts = [circle(0, 0, 210, fill="#0b0a1c", stroke=P.outline, sw=6), circle(0, 0, 196, stroke=col, sw=10),
             [circle(x, y, 1.6, fill=P.parchment) for x, y in ((-120, -90), (60, -140), (130, 60), (-90, 120), (20, 150))],
             rect(-step * 2 - 10, -70, step * 4 + 20, 140, r=16, fill=col, stroke=dark, sw=3)]
    for i, a in enumerate(answer):
        cx = -step * 1.5 + i * step
        parts += [rect(cx - 44, -56, 88, 112, r=10, fill="#120f26", stroke=dark, sw=3),
                  group(symbol("9", a), transform=f"translate({cx},0) scale(2.2)")]
    return parts


def build(art):
    answer = art.lock("9").answer
    defs, wall = closeup_wall(seed=211)
    a3 = [_view(art, answer)]
    return target_spot(art, SPOT, VIEW, 22, scope, (300, 360), 0.25, (defs, wall), hit=(-200, -80, 140, 110),
                       used=(-150, 60, 1.3, -115), oy=230, anim=16, thumb_extra=(20, 20), a3_extra=a3, stays=True)


def _view(art, answer):
    from artkit.symbols import pic
    from ..spotkit import close_pic
    p = close_pic(VIEW, SPOT, "through", [group(view_through(answer), transform="translate(350,240)")], box=(130, 20, 440, 440))
    return pic(p, frames="a3", mouse=False)
