"""Spot 9: a dark niche in the bulkhead with a candle stub in a brass holder. A match from the
matchbox (item 11) lights it, and in its light the captain's letter (item 12) shows at the back
of the niche. The matchbox comes back for the lamp."""
from artkit.contract import thumb_clip
from artkit.svg import circle, ellipse, path, picture, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, arrive, close_wall, glow, hint_ring

SPOT = 9
POS = (228, 300)


def niche(x, y, w, h, s, lit):
    sw = 3 if s >= 1 else 2
    inside = "#3a2a2a" if lit else "#0f0c16"
    parts = [rect(x - 8 * s, y - 8 * s, w + 16 * s, h + 16 * s, r=10 * s, fill=P.red_dk, stroke=INK, sw=sw),
             path(f"M{x},{y + h} L{x},{y + w * 0.5} Q{x},{y} {x + w / 2},{y} Q{x + w},{y} {x + w},{y + w * 0.5} "
                  f"L{x + w},{y + h} Z", fill=inside, stroke=INK, sw=sw)]
    cx, base = x + w / 2, y + h - 6 * s
    parts += [ellipse(cx, base, 22 * s, 6 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
              rect(cx - 8 * s, base - 30 * s, 16 * s, 30 * s, r=3 * s, fill=P.cream, stroke=INK, sw=sw * 0.8),
              path(f"M{cx},{base - 30 * s} L{cx},{base - 36 * s}", stroke=INK, sw=max(1.5, 2 * s))]
    if lit:
        parts = parts[:2] + [glow(cx, base - 44 * s, 60 * s, 0.55)] + parts[2:] + [
            path(f"M{cx},{base - 58 * s} Q{cx + 7 * s},{base - 46 * s} {cx},{base - 36 * s} Q{cx - 7 * s},{base - 46 * s} "
                 f"{cx},{base - 58 * s} Z", fill="#f08a3c", stroke="#c4652a", sw=max(1, 1.5 * s)),
            ellipse(cx, base - 43 * s, 2.5 * s, 5 * s, fill="#fff3b0")]
    return parts


def thumb(art):
    x, y = POS
    w, h = 70, 80
    box = (x - w / 2 - 6, y - h / 2 - 6, w + 12, h + 12)
    a1 = picture("level2/view2/s9_thumb_a1.svg", box, niche(x - w / 2, y - h / 2, w, h, 0.5, False))
    a2 = picture("level2/view2/s9_thumb_a2.svg", box, niche(x - w / 2, y - h / 2, w, h, 0.5, True))
    return thumb_clip(POS, a1, a2, inst(art.c.item(12), name="obj12_0", x=-15, y=8, scale=0.42, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(440, "s9w", seed=50)
    x, y, w, h = 220, 56, 260, 290
    cx, wick = x + w / 2, y + h - 6 - 36
    bg = picture("level2/view2/s9_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    dark = picture("level2/view2/s9_dark.svg", (x - 10, y - 10, w + 20, h + 20), niche(x, y, w, h, 1, False))
    lit = picture("level2/view2/s9_lit.svg", (x - 10, y - 10, w + 20, h + 20), niche(x, y, w, h, 1, True))
    hint = picture("level2/view2/s9_hint.svg", (cx - 30, wick - 30, 60, 60), [hint_ring(cx, wick - 10, 20)])
    spark = picture("level2/view2/s9_spark.svg", (-40, -40, 80, 80), glow(0, 0, 36, 0.8, "#fff3b0"))
    last = 22
    return clip([pic(bg), pic(dark, frames=[1, 9]), pic(hint, frames="a1", mouse=False),
                 pic(lit, frames=[10, last], keys=[{"frame": 10, "alpha": 0.3}, {"frame": 16, "alpha": 1, "ease": "out"}]),
                 inst(art.c.item(12), name="obj12_0", x=cx - 64, y=y + 130, scale=1.8, rotation=-12, frames="a3"),
                 area((cx - 60, wick - 70, 120, 120), name="hitMc", frames="a1"),
                 arrive(art.c.item(11), (cx + 200, wick + 80), (cx + 40, wick - 10), 2, 7, 1.6, until=10),
                 pic(spark, x=cx, y=wick - 10, frames=[7, 11], mouse=False,
                     keys=[{"frame": 7, "scale": 0.3}, {"frame": 9, "scale": 1.2}, {"frame": 11, "scale": 0.6, "alpha": 0}]),
                 ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
