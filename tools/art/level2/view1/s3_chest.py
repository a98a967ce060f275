"""Spot 3: the captain's sea chest, shut by a brass lock of four compass-arrow wheels (lock 3).
The log book (item 15) gives the course; the lock takes the book, the lid lifts on the biscuit
tin (item 16) and the last medallion quarter."""
from artkit.contract import thumb_clip
from artkit.svg import path, picture, rect, shadow
from artkit.symbols import inst

from ..items.glyphs import COLOURS
from ..kit import INK, LID, P, close_wall, lock_closeup, lock_stage

SPOT = 3
LOCK = "3"
POS = (548, 344)


def chest(x, y, w, h, s, open_):
    sw = 3 if s >= 1 else 2
    col, light, dark = COLOURS[LOCK]
    lid_h = h * 0.36
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.56, 8 * s, 0.35)]
    if open_:
        parts += [path(f"M{x + 6 * s},{y} L{x + 14 * s},{y - h * 0.7} L{x + w - 14 * s},{y - h * 0.7} L{x + w - 6 * s},{y} Z",
                       fill=P.red_dk, stroke=INK, sw=sw),
                  path(f"M{x + 18 * s},{y - 6 * s} L{x + 24 * s},{y - h * 0.62} L{x + w - 24 * s},{y - h * 0.62} "
                       f"L{x + w - 18 * s},{y - 6 * s} Z", fill="#7b2d3b", stroke=INK, sw=sw * 0.7),
                  rect(x, y, w, h, r=6 * s, fill=P.red, stroke=INK, sw=sw),
                  rect(x + 8 * s, y + 2 * s, w - 16 * s, 16 * s, fill="#3a1616")]
    else:
        parts += [rect(x, y + lid_h - 4 * s, w, h - lid_h + 4 * s, r=6 * s, fill=P.red, stroke=INK, sw=sw),
                  path(f"M{x - 4 * s},{y + lid_h} L{x - 4 * s},{y + 10 * s} Q{x + w / 2},{y - 22 * s} {x + w + 4 * s},{y + 10 * s} "
                       f"L{x + w + 4 * s},{y + lid_h} Z", fill=P.red_dk, stroke=INK, sw=sw),
                  rect(x + w / 2 - 30 * s, y + lid_h - 10 * s, 60 * s, 32 * s, r=6 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
                  [rect(x + w / 2 - 25 * s + i * 13 * s, y + lid_h - 4 * s, 10 * s, 18 * s, r=2 * s, fill=col, stroke=dark,
                        sw=max(1, 1.5 * s)) for i in range(4)]]
    parts += [[rect(bx, y + (0 if open_ else 6 * s), 12 * s, h - (0 if open_ else 6 * s), fill=P.brass, stroke=INK, sw=sw * 0.7)
               for bx in (x + 14 * s, x + w - 26 * s)],
              [rect(hx - 14 * s, y + h * 0.62, 28 * s, 10 * s, r=4 * s, fill=P.brass_dk, stroke=INK, sw=sw * 0.7)
               for hx in (x - 2 * s, x + w + 2 * s)]]
    return parts


def thumb(art):
    x, y = POS
    w, h = 136, 80
    box = (x - w / 2 - 14, y - h / 2 - 62, w + 28, h + 74)
    a1 = picture("level2/view1/s3_thumb_a1.svg", box, chest(x - w / 2, y - h / 2, w, h, 0.5, False))
    a2 = picture("level2/view1/s3_thumb_a2.svg", box, chest(x - w / 2, y - h / 2, w, h, 0.5, True))
    return thumb_clip(POS, a1, a2,
                      inst(art.c.item(16), name="obj16_0", x=-24, y=-42, scale=0.5, frames=[2, 2]),
                      inst(art.c.item(4), name="obj4_4", x=26, y=-40, scale=0.45, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(400, "s3w", seed=100)
    x, y, w, h = 150, 190, 400, 220
    bg = picture("level2/view1/s3_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = picture("level2/view1/s3_shut.svg", (x - 24, y - 40, w + 48, h + 56), chest(x, y, w, h, 1, False))
    opened = picture("level2/view1/s3_open.svg", (x - 24, y - h * 0.7 - 6, w + 48, h * 1.7 + 30), chest(x, y, w, h, 1, True))
    stage = lock_stage("view1/s3_lock_stage.svg", LOCK)
    inside = [inst(art.c.item(16), name="obj16_0", x=290, y=150, scale=2.0, frames="a4"),
              inst(art.c.item(4), name="obj4_4", x=420, y=150, scale=1.8, frames="a4")]
    return lock_closeup(art, LOCK, bg, shut, opened, LID, inside, (x + w / 2 - 90, y + h * 0.36 - 40, 180, 110), stage)


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
