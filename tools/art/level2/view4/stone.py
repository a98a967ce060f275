"""The stone: a stoneware jug on the wall shelf, its neck sealed with pitch. The hammer (item 13)
cracks it; among the shards lies the magic-lantern slide (item 14)."""
from artkit.svg import circle, ellipse, line, path, picture, poly, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, dashed

BASE = (138, 198)   # the jug stands here on the shelf
STONE, STONE_LT, STONE_DK = "#b9ad98", "#d8cdb8", "#7d7263"


def jug():
    x, y = BASE
    return [ellipse(x, y - 2, 30, 5, fill=INK, opacity=0.25),
            path(f"M{x - 14},{y - 62} L{x - 12},{y - 52} Q{x - 34},{y - 40} {x - 30},{y - 16} Q{x - 26},{y} {x},{y} "
                 f"Q{x + 26},{y} {x + 30},{y - 16} Q{x + 34},{y - 40} {x + 12},{y - 52} L{x + 14},{y - 62} Z",
                 fill=STONE, stroke=INK, sw=3),
            path(f"M{x - 28},{y - 30} Q{x},{y - 22} {x + 28},{y - 30}", stroke=STONE_DK, sw=3),
            path(f"M{x - 18},{y - 44} Q{x - 24},{y - 30} {x - 20},{y - 14}", stroke=STONE_LT, sw=4),
            rect(x - 15, y - 70, 30, 10, r=3, fill="#2b2118", stroke=INK, sw=2),
            path(f"M{x + 14},{y - 54} Q{x + 36},{y - 52} {x + 30},{y - 30}", stroke=INK, sw=7),
            path(f"M{x + 14},{y - 54} Q{x + 36},{y - 52} {x + 30},{y - 30}", stroke=STONE, sw=3)]


def shards():
    x, y = BASE
    return [ellipse(x, y - 2, 34, 5, fill=INK, opacity=0.25),
            poly([(x - 34, y), (x - 28, y - 22), (x - 14, y - 30), (x - 10, y)], fill=STONE, stroke=INK, sw=2.5),
            poly([(x + 8, y), (x + 16, y - 26), (x + 30, y - 16), (x + 34, y)], fill=STONE, stroke=INK, sw=2.5),
            poly([(x - 8, y), (x - 2, y - 12), (x + 6, y)], fill=STONE_DK, stroke=INK, sw=2),
            rect(x - 46, y - 10, 12, 8, r=2, fill="#2b2118", stroke=INK, sw=1.5)]


def prop(art):
    x, y = BASE
    whole = picture("level2/view4/jug.svg", (x - 40, y - 74, 80, 80), jug())
    broken = picture("level2/view4/jug_shards.svg", (x - 50, y - 34, 100, 42), shards())
    crack = picture("level2/view4/jug_hint.svg", (x - 20, y - 50, 40, 40), [dashed(f"M{x - 10},{y - 44} L{x + 2},{y - 32} L{x - 4},{y - 22} "
                                                                                  f"L{x + 8},{y - 12}", colour=P.cream)])
    last = 16
    return clip([
        pic(whole, frames=[1, 7], mouse=False, keys=[{"frame": 6, "rotation": 0}, {"frame": 7, "rotation": -3}]),
        pic(crack, frames="a1", mouse=False),
        pic(broken, frames=[8, last], mouse=False),
        inst(art.c.item(14), name="obj14_0", x=x + 2, y=y - 22, scale=0.7, rotation=-8, frames="a3"),
        inst(art.c.item(13), x=x + 34, y=y - 56, scale=1.1, frames=[2, 9], mouse=False,
             keys=[{"frame": 2, "rotation": 40, "alpha": 0.3}, {"frame": 6, "rotation": 40, "alpha": 1},
                   {"frame": 8, "rotation": -30, "ease": "in"}, {"frame": 9, "rotation": -20, "alpha": 0}]),
        area((x - 40, y - 76, 80, 80), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.prop("stone"): prop(art)}
