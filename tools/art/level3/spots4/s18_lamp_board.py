"""Spot 18: the star-lamp board on the wall: ten star lamps in a red frame over an empty battery
cradle. The battery (item 15) laid in, the lamps light, some on and some off: the setting of the
ten switches (lock 5, spot 5), from the scene table."""
from artkit.svg import group, rect
from artkit.symbols import area, clip, inst, pic

from ..items.glyphs import symbol
from ..room import P, closeup_wall, lock_colours
from ..spotkit import close_pic, fade_in, frames_of, ghost, thumb

SPOT, POS = 18, (186, 160)
VIEW = 4
S = 0.2
W, H = 560, 300


def board(answer, lit):
    col, light, dark = lock_colours("5")
    parts = [rect(-W / 2 + 8, -H / 2 + 10, W, H, r=12, fill=P.outline, opacity=0.35),
             rect(-W / 2, -H / 2, W, H, r=12, fill=P.iron, stroke=P.iron_dk),
             rect(-W / 2 + 20, -H / 2 + 24, W - 40, 110, r=12, fill=col, stroke=dark, sw=3)]
    step = (W - 60) / len(answer)
    for i, a in enumerate(answer):
        cx = -W / 2 + 30 + step * (i + 0.5)
        parts += [rect(cx - 22, -H / 2 + 44, 44, 70, r=6, fill="#120f26", stroke=dark, sw=2),
                  group(symbol("5", a if lit else 1), transform=f"translate({cx},{-H / 2 + 79}) scale(1.05)")]
    # the battery cradle
    parts += [rect(-90, 20, 180, 80, r=10, fill=P.iron_dk, stroke=P.outline),
              rect(-76, 32, 152, 56, r=6, fill="#1a1030", stroke=P.iron_lt, sw=2),
              rect(-96, 48, 10, 24, r=2, fill=P.gold, stroke=P.gold_dk, sw=2), rect(86, 48, 10, 24, r=2, fill=P.gold,
                                                                                     stroke=P.gold_dk, sw=2)]
    return parts


def build(art):
    answer = art.lock("5").answer
    defs, wall = closeup_wall(seed=181)
    back = close_pic(VIEW, SPOT, "back", [wall], defs=defs)
    dark = close_pic(VIEW, SPOT, "board_dark", [group(board(answer, False), transform="translate(350,230)")])
    lit = close_pic(VIEW, SPOT, "board_lit", [group(board(answer, True), transform="translate(350,230)")])
    labels, last = frames_of([("a1", 1), ("a2", 18), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    cell = (350, 230 + 60)
    kids = [pic(back, mouse=False), pic(dark, frames=[1, a2 + 8], mouse=False), fade_in(lit, a2 + 8, a3),
            ghost(art, 15, cell[0], cell[1], 1.5, 90),
            inst(art.c.item(15), x=cell[0], y=cell[1], scale=1.5, rotation=90, frames=[a2, last], mouse=False,
                 keys=[{"frame": a2, "y": cell[1] - 60, "alpha": 0}, {"frame": a2 + 6, "y": cell[1], "alpha": 1, "ease": "out"}]),
            area((cell[0] - 100, cell[1] - 50, 200, 100), name="hitMc", frames="a1")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": board(answer, False)}, (-W / 2 - 4, -H / 2 - 4, W + 16, H + 16))
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
