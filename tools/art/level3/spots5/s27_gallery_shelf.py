"""Spot 27: a dark niche on the gallery, up where only the hooked ladder reaches (the spot opens
once the ladder stands). An empty lamp hook hangs in it; the lantern (item 5) hung there lights a
row of four compass tiles in the teal of the compass lock (lock 4, spot 4), from the scene
table."""
from artkit.svg import circle, group, path, rect

from ..items.glyphs import symbol
from ..room import P, closeup_dome, glow, lock_colours
from ..spotkit import target_spot

SPOT, POS = 27, (124, 112)
VIEW = 5
W, H = 480, 260


def niche(state):
    col, light, dark = lock_colours("4")
    parts = [path(f"M{-W / 2},{H / 2} L{-W / 2},{-H / 2 + 80} Q0,{-H / 2 - 60} {W / 2},{-H / 2 + 80} L{W / 2},{H / 2} Z",
                  fill=P.violet_dk, stroke=P.outline),
             rect(-W / 2 - 20, H / 2 - 10, W + 40, 24, r=4, fill=P.wood, stroke=P.wood_dk),
             path(f"M-40,{-H / 2 + 10} L-40,{-H / 2 + 40} Q-40,{-H / 2 + 56} -24,{-H / 2 + 56}", stroke=P.iron, sw=6)]
    lit = state == "after"
    parts += [rect(-W / 2 + 30, 0, W - 60, 110, r=12, fill=col if lit else "#241b44", stroke=dark if lit else P.outline, sw=3)]
    return parts


def tiles(answer, lit):
    col, light, dark = lock_colours("4")
    out, step = [], (W - 100) / len(answer)
    for i, a in enumerate(answer):
        cx = -W / 2 + 50 + step * (i + 0.5)
        out += [rect(cx - 36, 14, 72, 82, r=8, fill="#120f26", stroke=dark if lit else "#1a1438", sw=2.5)]
        if lit:
            out.append(group(symbol("4", a), transform=f"translate({cx},55) scale(1.6)"))
    return out


def build(art):
    answer = art.lock("4").answer
    defs, dome = closeup_dome(seed=271)

    def draw(state):
        lit = state == "after"
        return [niche(state), tiles(answer, lit), glow(-24, -H / 2 + 90, 160, opacity=0.35) if lit else []]
    return target_spot(art, SPOT, VIEW, 5, draw, (W + 40, H + 40), 0.18, (defs, dome), hit=(-110, -H / 2 + 10, 170, 150),
                       used=(-24, -H / 2 + 86, 1.8, 0), oy=250, thumb_extra=(0, 20), stays=True)
