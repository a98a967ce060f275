"""Spot 1: a loose floorboard. A tap pries it up and slides it aside; in the hollow beneath lies
a brass cog (item 1)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, poly, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..walls import vignette

SPOT = 1
POS = (215, 418)
pictures = Folder("level4/view1")


def plank(x, y, w, h):
    """The loose board seen from above: grain, a dark gap round it, no nails, and its left end
    standing proud of the floor, its end grain catching the light over a dark gap."""
    end = max(4, h * 0.2)
    return [rect(x - 3, y - 3, w + 6, h + 6, r=3, fill=P.oak_dk, opacity=0.9),
            rect(x - end * 0.9, y - end * 0.5, end * 1.4, h + end, r=2, fill="#1e130a"),    # the gap under the lifted end
            poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill=P.oak, stroke=P.oak_dk),
            [line(x + end + 4, y + h * f - end * 0.3, x + w - 8, y + h * f + 2, stroke=P.oak_dk, sw=2, opacity=0.7)
             for f in (0.3, 0.62)],
            poly([(x, y), (x + end, y - end * 0.7), (x + end, y + h - end * 0.7), (x, y + h)], fill=P.oak_lt, stroke=P.oak_dk,
                 sw=1.5),
            [line(x + end * 0.3, y + h * f, x + end * 0.8, y + h * f - end * 0.4, stroke=P.oak_dk, sw=1, opacity=0.6)
             for f in (0.25, 0.5, 0.75)]]


def thumb():
    x, y = POS
    a1 = pictures.write("s1_thumb_a1.svg", (x - 52, y - 13, 104, 26),
                        [plank(x - 48, y - 9, 96, 18)])
    a2 = pictures.write("s1_thumb_a2.svg", (x - 56, y - 18, 112, 34),
                        [rect(x - 48, y - 9, 96, 18, r=2, fill="#2a1a0e", stroke=P.oak_dk),
                         poly([(x - 40, y - 16), (x + 54, y - 12), (x + 52, y + 2), (x - 42, y - 2)], fill=P.oak_lt,
                              stroke=P.oak_dk, sw=2.5)])
    return thumb_clip(POS, a1, a2, inst("Item3_1", name="obj1_0", x=-14, y=2, scale=0.3, frames=[2, 2]))


def inner():
    defs = [vignette("s1V")]
    floor = [rect(0, 0, 800, 480, fill=P.oak)]
    for i, y in enumerate(range(-40, 480, 92)):
        off = (i * 170) % 400
        floor.append(rect(-10, y, 820, 88, fill=P.oak if i % 2 else "#83552f", stroke=P.oak_dk))
        for x in range(-off, 800, 400):
            floor.append(line(x, y, x, y + 88, stroke=P.oak_dk, sw=3))
        floor += [line(0, y + 30, 800, y + 34, stroke=P.oak_dk, sw=2, opacity=0.5),
                  line(0, y + 60, 800, y + 58, stroke=P.oak_dk, sw=2, opacity=0.4)]
    floor.append(rect(0, 0, 800, 480, fill="url(#s1V)"))
    bg = pictures.write("s1_inner_bg.svg", (0, 0, 800, 480), floor, defs)
    hollow = pictures.write("s1_hollow.svg", (150, 180, 400, 110),
                            [rect(150, 188, 400, 96, fill="#1e130a", stroke=P.oak_dk),
                             rect(158, 196, 384, 80, fill="#2d1d10"),
                             [line(170 + i * 48, 200, 200 + i * 48, 272, stroke="#3a2614", sw=3) for i in range(8)],
                             shadow(350, 262, 150, 10, 0.3)])
    board = pictures.write("s1_board.svg", (-204, -50, 408, 100), [plank(-200, -46, 400, 92)])
    last = 16
    return clip([
        pic(bg),
        pic(hollow),
        inst("Item3_1", name="obj1_0", x=350, y=238, scale=1.5, frames="a3"),
        pic(board, x=350, y=236, frames=[1, last],
            keys=[key(2, x=350, y=236, rotation=0, scale=1), key(6, x=356, y=226, rotation=-4, scale=1.04, ease="out"),
                  key(14, x=540, y=330, rotation=9, scale=1.05, ease="in")]),
        area(150, 190, 400, 92, name="clickmc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
