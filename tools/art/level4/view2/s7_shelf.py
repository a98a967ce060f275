"""Spot 7: the wall shelf with an oil can and a little brass key on it (items 6 and 3), to be
taken. The thumbnail loses each as it is taken: `c1` is the oil can, `c2` the key."""
from artkit.palette import TOWER as P
from artkit.svg import Folder, line, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from ..walls import closeup_wall

SPOT = 7
POS = (140, 166)
pictures = Folder("level4/view2")


def board(x0, x1, y, t):
    return [shadow((x0 + x1) / 2, y + t + 4, (x1 - x0) * 0.5, 5, 0.25),
            rect(x0, y, x1 - x0, t, r=2, fill=P.oak_lt, stroke=P.oak_dk),
            line(x0 + 4, y + t * 0.45, x1 - 4, y + t * 0.5, stroke=P.oak, sw=2)]


def thumb():
    x, y = POS
    shelf = pictures.write("s7_thumb.svg", (x - 56, y - 6, 112, 22), board(x - 52, x + 52, y, 12))
    return clip([area(-56, -40, 112, 58), pic(shelf, **at_stage(POS)),
                 inst("Item3_6", name="c1", x=-22, y=-16, scale=0.55, frames=[1, 1]),
                 inst("Item3_3", name="c2", x=24, y=-8, scale=0.5, frames=[1, 1])],
                frames=2, labels={"a1": 1, "a2": 2})


def inner():
    defs, back = closeup_wall("s7", floor_y=440, seed=12)
    bg = pictures.write("s7_inner_bg.svg", (0, 0, 800, 480),
                        [back, board(110, 590, 300, 34),
                         [rect(bx, 334, 26, 60, fill=P.oak, stroke=P.oak_dk) for bx in (170, 504)]], defs)
    return clip([pic(bg),
                 inst("Item3_3", name="obj3_0", x=450, y=276, scale=1.6),
                 inst("Item3_6", name="obj6_0", x=250, y=250, scale=2.0)],
                labels={"a1": 1})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
