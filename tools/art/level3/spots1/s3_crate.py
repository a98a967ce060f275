"""Spot 3: a packing crate on the floor, its lid off: in the straw a brass cog (item 3) and a
lantern (item 5)."""
from artkit.svg import group, line, path, picture, rect
from artkit.symbols import clip, inst, pic

from ..room import P, closeup_wall, shadow, small

SPOT, POS = 3, (566, 390)
VIEW = 1
S = 0.24
W, H = 330, 200
STRAW, STRAW_DK = "#e7c46a", "#a8832a"


def crate():
    x, y = -W / 2, -H / 2
    return [shadow(0, H / 2 + 8, W * 0.56, 12, 0.3),
            rect(x, y + 30, W, H - 30, r=4, fill=P.wood, stroke=P.wood_dk),
            [line(x + 6, yy, x + W - 6, yy, stroke=P.wood_dk, sw=2.5) for yy in (y + 80, y + 130)],
            path(f"M{x + 10},{y + H - 10} L{x + W - 10},{y + 40}", stroke=P.wood_dk, sw=8),
            path(f"M{x + 10},{y + H - 10} L{x + W - 10},{y + 40}", stroke=P.wood_lt, sw=4),
            rect(x - 6, y + 22, W + 12, 16, r=3, fill=P.wood_lt, stroke=P.wood_dk),
            [path(f"M{x + 20 + i * 26},{y + 26} q8,-22 18,-4", stroke=STRAW_DK, sw=5) for i in range(12)],
            [path(f"M{x + 12 + i * 26},{y + 28} q10,-26 20,-2", stroke=STRAW, sw=3) for i in range(12)]]


def build(art):
    ox, oy = 350, 270
    back_defs, wall = closeup_wall(seed=33, floor_y=250)
    back = picture("level3/view1/s3_back.svg", (0, 0, 800, 480), [wall, group(crate(), transform=f"translate({ox},{oy})")],
                   back_defs)
    straw = picture("level3/view1/s3_straw.svg", (ox - W / 2 - 10, oy - H / 2, W + 20, 60),
                    [[path(f"M{ox - W / 2 + 16 + i * 22},{oy - H / 2 + 44} q10,-30 20,-6", stroke=STRAW, sw=4) for i in range(14)]])
    inner = clip([pic(back, mouse=False),
                  inst(art.c.item(3), name="obj3_0", x=ox - 70, y=oy - 84, scale=1.7, rotation=-10),
                  inst(art.c.item(5), name="obj5_0", x=ox + 80, y=oy - 96, scale=1.8, rotation=8),
                  pic(straw, mouse=False)], labels={"a1": 1})
    thumb_pic = picture("level3/view1/s3_thumb.svg", (-W / 2 * S - 4, -H / 2 * S - 20, W * S + 8, H * S + 28), [small(crate(), S)])
    th = clip([pic(thumb_pic),
               inst(art.c.item(3), name="obj3_0", x=-70 * S, y=-84 * S + 2, scale=1.7 * S, mouse=False),
               inst(art.c.item(5), name="obj5_0", x=80 * S, y=-96 * S + 2, scale=1.8 * S, mouse=False)],
              labels={"a1": 1})
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
