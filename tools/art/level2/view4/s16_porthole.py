"""Spot 16: a porthole closed by its iron deadlight, which has a square socket for a crank. The
crank handle (item 9) winds it up; the zoom closes by itself and on the porthole's sill lies the
matchbox (item 11), to be taken from the view."""
from artkit.contract import thumb_clip
from artkit.svg import circle, ellipse, line, path, picture, rect
from artkit.symbols import area, clip, inst, pic

from art.shell.room_cabin import porthole
from ..kit import INK, P, arrive, close_wall, hint_rect

SPOT = 16
POS = (584, 150)
IRON, IRON_DK = "#56626d", "#343d45"


def deadlight(cx, cy, r, s):
    sw = 3 if s >= 1 else 2
    return [circle(cx, cy, r, fill=IRON, stroke=INK, sw=sw),
            circle(cx, cy, r * 0.8, stroke=IRON_DK, sw=sw),
            [circle(cx + r * 0.9 * c, cy + r * 0.9 * t, 3 * s, fill=IRON_DK) for c, t in ((1, 0), (-1, 0), (0, 1), (0, -1))],
            rect(cx - 10 * s, cy - 10 * s, 20 * s, 20 * s, r=2 * s, fill="#c9d1d3", stroke=INK, sw=sw * 0.7),
            rect(cx - 5 * s, cy - 5 * s, 10 * s, 10 * s, fill=INK)]


def sill(cx, cy, r, s):
    return [rect(cx - r - 20 * s, cy + r + 10 * s, 2 * r + 40 * s, 10 * s, r=3 * s, fill=P.red, stroke=INK, sw=2)]


def thumb(art):
    x, y = POS
    r = 30
    box = (x - r - 20, y - r - 16, 2 * r + 40, 2 * r + 44)
    a1 = picture("level2/view4/s16_thumb_a1.svg", box, [porthole(x, y, r), deadlight(x, y, r + 6, 0.5), sill(x, y, r, 0.6)])
    a2 = picture("level2/view4/s16_thumb_a2.svg", box, [porthole(x, y, r), sill(x, y, r, 0.6)])
    return thumb_clip(POS, a1, a2, inst(art.c.item(11), name="obj11_0", x=0, y=r + 6, scale=0.5, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(440, "s16w", seed=160)
    cx, cy, r = 350, 230, 130
    bg = picture("level2/view4/s16_inner_bg.svg", (0, 0, 800, 480), [back, porthole(cx, cy, r)], defs)
    lid = picture("level2/view4/s16_deadlight.svg", (cx - r - 12, cy - r - 12, 2 * r + 24, 2 * r + 24),
                  deadlight(cx, cy, r + 8, 2.4))
    hint = picture("level2/view4/s16_hint.svg", (cx - 40, cy - 40, 80, 80), [hint_rect(cx - 32, cy - 32, 64, 64, 6)])
    last = 20
    return clip([pic(bg),
                 pic(lid, frames=[1, last - 1], keys=[{"frame": 1, "scaleY": 1, "y": 0}, {"frame": 10, "scaleY": 1, "y": 0},
                                                      {"frame": last - 1, "scaleY": 0.05, "y": (cy - r) * 0.95, "ease": "in"}]),
                 pic(hint, frames="a1", mouse=False),
                 area((cx - 70, cy - 70, 140, 140), name="hitMc", frames="a1"),
                 inst(f"L{art.tag}CrankOnSocket", x=cx, y=cy, frames=[2, 12], mouse=False,
                      keys=[{"frame": 2, "x": cx + 200, "y": cy + 140, "alpha": 0.3, "rotation": 0},
                            {"frame": 5, "x": cx, "y": cy, "alpha": 1, "ease": "out"},
                            {"frame": 6, "rotation": 0}, {"frame": 12, "rotation": -360, "ease": "out"}])],
                frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def crank(art):
    """The crank handle with its square socket at the origin, to turn about it."""
    return {f"L{art.tag}CrankOnSocket": clip([inst(art.c.item(9), x=44, y=-46, scale=2.2)])}


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art), **crank(art)}
