"""Spot 13: the chart cabinet, its door held by a lock of four sea-sign wheels (lock 13). The
picture on the screen gives the signs; inside stands the casket (item 17)."""
from artkit.contract import thumb_clip
from artkit.svg import picture, rect, shadow
from artkit.symbols import inst

from ..items.glyphs import COLOURS
from ..kit import DOOR, INK, P, close_wall, lock_closeup, lock_stage

SPOT = 13
LOCK = "13"
POS = (452, 318)


def cabinet(x, y, w, h, s, open_):
    sw = 3 if s >= 1 else 2
    col, light, dark = COLOURS[LOCK]
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.55, 8 * s, 0.35),
             rect(x - 6 * s, y - 10 * s, w + 12 * s, 12 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw),
             rect(x, y, w, h, r=5 * s, fill=P.red_dk, stroke=INK, sw=sw),
             # chart rolls in the open rack on top
             [rect(x + 10 * s + i * 22 * s, y - 24 * s, 18 * s, 14 * s, r=7 * s, fill=P.cream, stroke=INK, sw=sw * 0.6)
              for i in range(int((w - 20 * s) / (22 * s)))]]
    if open_:
        parts += [rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, r=3 * s, fill="#3a1616", stroke=INK, sw=sw),
                  rect(x - w * 0.5, y + 4 * s, w * 0.5, h - 8 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw)]
    else:
        parts += [rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw * 0.8),
                  rect(x + w / 2 - 34 * s, y + h / 2 - 16 * s, 68 * s, 32 * s, r=6 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
                  [rect(x + w / 2 - 28 * s + i * 14.5 * s, y + h / 2 - 10 * s, 11 * s, 20 * s, r=2 * s, fill=col, stroke=dark,
                        sw=max(1, 1.5 * s)) for i in range(4)]]
    return parts


def thumb(art):
    x, y = POS
    w, h = 112, 90
    box = (x - w / 2 - 8, y - h / 2 - 26, w + 16, h + 34)
    box2 = (x - w, y - h / 2 - 26, w * 1.5 + 8, h + 34)
    a1 = picture("level2/view3/s13_thumb_a1.svg", box, cabinet(x - w / 2, y - h / 2, w, h, 0.45, False))
    a2 = picture("level2/view3/s13_thumb_a2.svg", box2, cabinet(x - w / 2, y - h / 2, w, h, 0.45, True))
    return thumb_clip(POS, a1, a2, inst(art.c.item(17), name="obj17_0", x=0, y=6, scale=0.6, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(430, "s13w", seed=120)
    x, y, w, h = 180, 150, 340, 260
    bg = picture("level2/view3/s13_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = picture("level2/view3/s13_shut.svg", (x - 10, y - 60, w + 20, h + 70), cabinet(x, y, w, h, 1, False))
    opened = picture("level2/view3/s13_open.svg", (x - w * 0.5 - 4, y - 60, w * 1.5 + 14, h + 70), cabinet(x, y, w, h, 1, True))
    stage = lock_stage("view3/s13_lock_stage.svg", LOCK)
    inside = [inst(art.c.item(17), name="obj17_0", x=350, y=290, scale=2.4, frames="a4")]
    return lock_closeup(art, LOCK, bg, shut, opened, DOOR, inside, (x + w / 2 - 90, y + h / 2 - 50, 180, 100), stage)


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
