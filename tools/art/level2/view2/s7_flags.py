"""Spot 7: the flag locker, a low mahogany cabinet whose doors are held by a lock of four signal-
flag wheels (lock 7). The captain's letter (item 12) gives its flags; once it opens, the letter is
used up and the log book (item 15) and a medallion quarter lie inside."""
from artkit.contract import thumb_clip
from artkit.svg import picture, rect, shadow
from artkit.symbols import inst

from ..items.glyphs import COLOURS
from ..kit import DOOR, INK, P, close_wall, lock_closeup, lock_stage

SPOT = 7
LOCK = "7"
POS = (528, 332)


def locker(x, y, w, h, s, open_):
    sw = 3 if s >= 1 else 2
    col, light, dark = COLOURS[LOCK]
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.55, 7 * s, 0.35),
             rect(x - 6 * s, y - 12 * s, w + 12 * s, 14 * s, r=3 * s, fill=P.red_dk, stroke=INK, sw=sw),
             rect(x, y, w, h, r=4 * s, fill=P.red_dk, stroke=INK, sw=sw)]
    if open_:
        parts += [rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, r=3 * s, fill="#3a1616", stroke=INK, sw=sw),
                  rect(x + 8 * s, y + h * 0.6, w - 16 * s, 6 * s, fill=P.red, stroke=INK, sw=sw * 0.6),
                  # rolled flags on the shelf
                  [rect(x + w * f - w * 0.05, y + h * 0.6 - h * 0.12, w * 0.1, h * 0.12, r=h * 0.05, fill=c, stroke=INK,
                        sw=sw * 0.6) for f, c in ((0.14, col), (0.26, P.cream), (0.86, P.sea))],
                  [rect(x + w * f - w * 0.05, y + h * 0.92 - h * 0.12, w * 0.1, h * 0.12, r=h * 0.05, fill=c, stroke=INK,
                        sw=sw * 0.6) for f, c in ((0.2, P.sea), (0.7, col), (0.82, P.cream))],
                  rect(x - w * 0.28, y + 2 * s, w * 0.28, h - 4 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw),
                  rect(x + w, y + 2 * s, w * 0.28, h - 4 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw)]
    else:
        parts += [rect(x + 6 * s, y + 6 * s, w / 2 - 8 * s, h - 12 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw * 0.8),
                  rect(x + w / 2 + 2 * s, y + 6 * s, w / 2 - 8 * s, h - 12 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw * 0.8),
                  # the lock plate across the doors, four little flags painted over it
                  rect(x + w / 2 - 40 * s, y + h * 0.32, 80 * s, 30 * s, r=6 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
                  [rect(x + w / 2 - 32 * s + i * 17 * s, y + h * 0.32 + 7 * s, 13 * s, 16 * s, r=2 * s, fill=col,
                        stroke=dark, sw=max(1, 1.5 * s)) for i in range(4)]]
    return parts


def thumb(art):
    x, y = POS
    w, h = 116, 76
    x0, y0 = x - w / 2, y - h / 2
    a1 = picture("level2/view2/s7_thumb_a1.svg", (x0 - 4, y0 - 14, w + 8, h + 24), locker(x0, y0, w, h, 0.45, False))
    a2 = picture("level2/view2/s7_thumb_a2.svg", (x0 - w * 0.28 - 4, y0 - 14, w * 1.56 + 8, h + 24),
                 locker(x0, y0, w, h, 0.45, True))
    return thumb_clip(POS, a1, a2,
                      inst(art.c.item(15), name="obj15_0", x=-18, y=-2, scale=0.42, frames=[2, 2]),
                      inst(art.c.item(4), name="obj4_3", x=20, y=4, scale=0.38, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(430, "s7w", seed=60)
    x, y, w, h = 170, 150, 360, 240
    bg = picture("level2/view2/s7_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = picture("level2/view2/s7_shut.svg", (x - 10, y - 16, w + 20, h + 30), locker(x, y, w, h, 1, False))
    opened = picture("level2/view2/s7_open.svg", (x - w * 0.3, y - 16, w * 1.6, h + 30), locker(x, y, w, h, 1, True))
    stage = lock_stage("view2/s7_lock_stage.svg", LOCK)
    inside = [inst(art.c.item(15), name="obj15_0", x=290, y=262, scale=1.8, frames="a4"),
              inst(art.c.item(4), name="obj4_3", x=420, y=268, scale=1.6, frames="a4")]
    return lock_closeup(art, LOCK, bg, shut, opened, DOOR, inside, (x + w / 2 - 90, y + h * 0.32 - 20, 180, 100), stage)


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
