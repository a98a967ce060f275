"""Spot 6: a crack between the floor tiles with something glinting deep in it. The magnet
(item 31) comes down over it and pulls the tiny key (item 4) out onto the tiles."""
from artkit.contract import thumb_clip
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import path, picture, poly
from artkit.symbols import area, clip, inst, pic

from .closeups import floor_tiles_top
from .walls import glint

SPOT = 6
POS = (470, 410)


def crack_path(cx, cy, s, yk=0.8):
    """A jagged split along a grout line, widest in the middle."""
    pts = [(-60, -6), (-40, -2), (-26, -8), (-10, -3), (4, -9), (20, -4), (36, -10), (60, -4),
           (60, 0), (38, -4), (22, 4), (6, -2), (-10, 5), (-26, -1), (-42, 4), (-60, 0)]
    widen = [1, 1.2, 1.8, 3.2, 3.2, 1.8, 1.2, 1, 1, 1.2, 1.8, 3.4, 3.4, 1.8, 1.2, 1]
    out = []
    for (x, y), w in zip(pts, widen):
        out.append((cx + x * s, cy + (y * w * yk) * s))
    return out


def thumb():
    x, y = POS
    box = (x - 52, y - 22, 104, 44)
    parts = [poly(crack_path(x, y, 0.8), fill="#2b1d12", stroke="#6b4a2a", sw=2),
             path(f"M{x - 40},{y + 8} l10,4 l6,-3", stroke="#a88a6a", sw=2),
             path(f"M{x + 26},{y - 8} l8,-4 l9,2", stroke="#a88a6a", sw=2)]
    closed = picture("level1/view2/s6_thumb_a1.svg", box, [parts, glint(x + 3, y - 2, 6)])
    opened = picture("level1/view2/s6_thumb_a2.svg", box, parts)
    return thumb_clip(POS, closed, opened,
                      inst("L12Twinkle", x=3, y=-3, frames=[1, 1], mouse=False),
                      inst("Item12_4", name="obj4_0", x=28, y=4, scale=0.4, rotation=-20, frames=[2, 2]))


def inner():
    defs, back = floor_tiles_top()
    crack = crack_path(350, 252, 5.2, 0.4)
    bg = picture("level1/view2/s6_inner_bg.svg", (0, 0, 800, 480),
                 [back,
                  poly([(p[0] + 6, p[1] + 8) for p in crack], fill=P.ink, opacity=0.2),
                  poly(crack, fill="#1e140c", stroke="#5a3a1e", sw=4),
                  poly([(p[0], p[1] * 0.6 + 250 * 0.4) for p in crack], fill="#3a2716"),
                  path("M120,230 l40,20 l30,-12", stroke="#b08f6d", sw=4),
                  path("M560,250 l36,-18 l40,8", stroke="#b08f6d", sw=4),
                  ],
                 defs)
    shine = picture("level1/view2/s6_glint.svg", (-30, -30, 60, 60), [glint(0, 0, 26)])
    chips = picture("level1/view2/s6_chips.svg", (0, 0, 800, 480),
                    [poly([(x, y), (x + 14, y - 4), (x + 18, y + 8), (x + 4, y + 10)], fill=P.cream, stroke="#b08f6d", sw=2)
                     for x, y in ((236, 214), (470, 276), (520, 226))])
    last = 22
    return clip([
        pic(bg),
        # deep in the crack lies the very key the magnet brings up: small, silver, its red ribbon
        inst("Item12_4", x=352, y=252, frames=[1, 7], scale=0.8, alpha=0.85, mouse=False),
        pic(chips),
        pic(shine, x=376, y=244, scale=0.75, frames=[1, 1]),
        inst("L12Twinkle", x=340, y=256, scale=2.2, frames=[1, 1]),
        inst("Item12_31", x=350, y=200, frames=[2, 20], scale=1.7,
             keys=[{"frame": 2, "y": 40, "alpha": 0}, {"frame": 7, "y": 196, "alpha": 1, "ease": "out"},
                   {"frame": 12, "y": 196}, {"frame": 19, "y": 90, "x": 470, "alpha": 0, "ease": "in"}]),
        inst("Item12_4", x=350, y=252, frames=[8, last - 1], scale=0.5,
             keys=[{"frame": 8, "y": 252, "scale": 0.8, "alpha": 0.85},
                   {"frame": 11, "y": 232, "scale": 1.0, "alpha": 1, "ease": "out"},
                   {"frame": 13, "y": 232, "x": 350, "rotation": 0},
                   {"frame": 20, "y": 340, "x": 450, "rotation": -30, "scale": 1.3, "ease": "in"}]),
        inst("Item12_4", name="obj4_0", x=450, y=340, scale=1.3, rotation=-30, frames="a3"),
        area((280, 182, 140, 136), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def twinkle():
    """L12Twinkle: a glint that swells and fades in a loop, drawing the eye to something shiny."""
    star = picture("level1/shared/twinkle.svg", (-12, -12, 24, 24), [glint(0, 0, 11)])
    return clip([pic(star, keys=[{"frame": 1, "scale": 0.2, "alpha": 0, "rotation": 0},
                                 {"frame": 10, "scale": 1, "alpha": 1, "rotation": 45},
                                 {"frame": 20, "scale": 0.2, "alpha": 0, "rotation": 90},
                                 {"frame": 48, "scale": 0.2, "alpha": 0}])],
                frames=48, loop=True, autoplay=True, mouse=False)


def build(art):
    return {"L12Thumb6": thumb(), "L12Inner6": inner(), "L12Twinkle": twinkle()}
