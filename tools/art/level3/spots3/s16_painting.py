"""Spot 16: the painting behind the curtain, shown once the winch (spot 12) has raised it: a
night landscape over four Roman numerals in green tiles, the order of the Roman lock (lock 15,
spot 15), from the scene table. The thumbnail is the curtain: drawn (a1) or raised (a2)."""
from artkit.svg import group, path, rect
from artkit.symbols import clip, pic

from ..items.glyphs import symbol
from ..room import P, closeup_wall, lock_colours, small
from ..spotkit import close_pic, thumb

SPOT, POS = 16, (340, 162)
VIEW = 3
S = 0.3
W, H = 300, 200
VELVET, VELVET_DK, VELVET_LT = "#8a2f4f", "#4e1429", "#b04a6c"


def painting(answer, legible=True):
    """The painting; on the thumbnail its numerals are only marks, so that the lock's clue is read
    where reading it counts, in the close-up."""
    col, light, dark = lock_colours("15")
    parts = [rect(-W / 2 - 18, -H / 2 - 18, W + 36, H + 36, r=8, fill=P.gold, stroke=P.gold_dk),
             rect(-W / 2, -H / 2, W, H, fill=P.midnight, stroke=P.outline, sw=2),
             path(f"M{-W / 2},{H / 2 - 50} Q-60,{H / 2 - 90} 20,{H / 2 - 60} Q90,{H / 2 - 36} {W / 2},{H / 2 - 70} L{W / 2},{H / 2} L{-W / 2},{H / 2} Z",
                  fill=P.violet, stroke=P.violet_dk, sw=2),
             rect(-W / 2 + 16, -H / 2 + 16, W - 32, 96, r=10, fill=col, stroke=dark, sw=3)]
    step = (W - 52) / len(answer)
    for i, a in enumerate(answer):
        cx = -W / 2 + 26 + step * (i + 0.5)
        parts.append(rect(cx - 28, -H / 2 + 28, 56, 72, r=6, fill="#120f26", stroke=dark, sw=2.5))
        parts.append(group(symbol("15", a), transform=f"translate({cx},{-H / 2 + 64}) scale(1.3)") if legible
                     else rect(cx - 14, -H / 2 + 60, 28, 8, r=4, fill=light, opacity=0.35))
    return parts


def curtain(raised):
    if raised:
        return [path(f"M{-W / 2 - 40},{-H / 2 - 60} L{W / 2 + 40},{-H / 2 - 60} L{W / 2 + 40},{-H / 2 - 10} "
                     f"Q0,{-H / 2 + 10} {-W / 2 - 40},{-H / 2 - 10} Z", fill=VELVET, stroke=VELVET_DK),
                [path(f"M{x},{-H / 2 - 58} L{x},{-H / 2 - 8}", stroke=VELVET_LT, sw=4) for x in range(-W // 2 - 20, W // 2 + 40, 40)]]
    return [path(f"M{-W / 2 - 40},{-H / 2 - 60} L{W / 2 + 40},{-H / 2 - 60} L{W / 2 + 40},{H / 2 + 30} "
                 f"L{-W / 2 - 40},{H / 2 + 30} Z", fill=VELVET, stroke=VELVET_DK),
            [path(f"M{x},{-H / 2 - 58} Q{x + 8},0 {x},{H / 2 + 28}", stroke=VELVET_LT if (x // 40) % 2 else VELVET_DK, sw=5)
             for x in range(-W // 2 - 20, W // 2 + 40, 40)]]


def build(art):
    answer = art.lock("15").answer
    defs, wall = closeup_wall(seed=161)
    pic_ = close_pic(VIEW, SPOT, "painting", [wall, group(painting(answer), transform="translate(350,250) scale(1.35)")], defs=defs)
    inner = clip([pic(pic_, mouse=False)], labels={"a1": 1})
    th = thumb(art, SPOT, VIEW, S, {"a1": curtain(False), "a2": [painting(answer, legible=False), curtain(True)]},
               (-W / 2 - 44, -H / 2 - 64, W + 88, H + 100))
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
