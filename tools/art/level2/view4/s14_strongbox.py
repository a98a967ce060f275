"""Spot 14: an iron strongbox on the deck, shut by a lock of four number wheels (lock 14). The
ship's bell, seen through the magnifying glass, gives the number; inside lies the brass cabin
key (item 3)."""
from artkit.contract import thumb_clip
from artkit.svg import circle, picture, rect, shadow
from artkit.symbols import inst

from ..items.glyphs import COLOURS
from ..kit import DOOR, INK, P, close_wall, lock_closeup, lock_stage

SPOT = 14
LOCK = "14"
POS = (140, 342)
IRON, IRON_LT, IRON_DK = "#56626d", "#7f8c96", "#343d45"


def box(x, y, w, h, s, open_):
    sw = 3 if s >= 1 else 2
    col, light, dark = COLOURS[LOCK]
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.56, 8 * s, 0.35),
             rect(x, y, w, h, r=6 * s, fill=IRON, stroke=INK, sw=sw),
             [rect(x + 6 * s, yy, w - 12 * s, 6 * s, fill=IRON_DK) for yy in (y + 8 * s, y + h - 14 * s)],
             [circle(cx, cy, 3 * s, fill=IRON_LT) for cx in (x + 10 * s, x + w - 10 * s) for cy in (y + 20 * s, y + h - 22 * s)]]
    if open_:
        parts += [rect(x + 12 * s, y + 18 * s, w - 24 * s, h - 36 * s, r=3 * s, fill="#1b1424", stroke=INK, sw=sw * 0.8),
                  rect(x - w * 0.42, y + 4 * s, w * 0.42, h - 8 * s, r=4 * s, fill=IRON_LT, stroke=INK, sw=sw)]
    else:
        parts += [rect(x + 12 * s, y + 18 * s, w - 24 * s, h - 36 * s, r=3 * s, fill=IRON_LT, stroke=INK, sw=sw * 0.8),
                  rect(x + w / 2 - 36 * s, y + h / 2 - 14 * s, 72 * s, 28 * s, r=5 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
                  [rect(x + w / 2 - 30 * s + i * 15.5 * s, y + h / 2 - 9 * s, 13 * s, 18 * s, r=2 * s, fill=col, stroke=dark,
                        sw=max(1, 1.5 * s)) for i in range(4)]]
    return parts


def thumb(art):
    x, y = POS
    w, h = 122, 84
    a1 = picture("level2/view4/s14_thumb_a1.svg", (x - w / 2 - 4, y - h / 2 - 4, w + 8, h + 14),
                 box(x - w / 2, y - h / 2, w, h, 0.45, False))
    a2 = picture("level2/view4/s14_thumb_a2.svg", (x - w / 2 - w * 0.42 - 4, y - h / 2 - 4, w * 1.42 + 8, h + 14),
                 box(x - w / 2, y - h / 2, w, h, 0.45, True))
    return thumb_clip(POS, a1, a2, inst(art.c.item(3), name="obj3_0", x=0, y=2, scale=0.55, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(410, "s14w", seed=140)
    x, y, w, h = 170, 150, 360, 250
    bg = picture("level2/view4/s14_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = picture("level2/view4/s14_shut.svg", (x - 4, y - 4, w + 8, h + 20), box(x, y, w, h, 1, False))
    opened = picture("level2/view4/s14_open.svg", (x - w * 0.42 - 4, y - 4, w * 1.42 + 8, h + 20), box(x, y, w, h, 1, True))
    stage = lock_stage("view4/s14_lock_stage.svg", LOCK)
    inside = [inst(art.c.item(3), name="obj3_0", x=350, y=272, scale=2.4, frames="a4")]
    return lock_closeup(art, LOCK, bg, shut, opened, DOOR, inside, (x + w / 2 - 90, y + h / 2 - 44, 180, 88), stage)


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
