"""Spot 13: a tall clock case whose pendulum rod hangs bare. With the bob on it (item 10) the
pendulum swings, the clock ticks, and the drawer in its base springs open on a candle (item 11)."""
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, path, rect, shadow, translate
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 13
POS = (200, 300)
pictures = Folder("level4/view3")
PIVOT, ROD = 120, 100       # where the pendulum hangs from in the case, and its rod: the bob swings clear of the drawer


def case(cx, top, s, drawer_open=False):
    """The longcase from its top centre down: hood with a small dial, the glazed trunk, the base."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(cx, top + q(330), q(80), q(10), 0.3),
             rect(cx - q(62), top, q(124), q(100), r=q(8), fill=P.oak, stroke=P.oak_dk, sw=sw),
             circle(cx, top + q(50), q(36), fill="#f3ead6", stroke=P.brass_dk, sw=sw),
             line(cx, top + q(50), cx, top + q(26), stroke=P.ink, sw=max(1, q(4))),
             line(cx, top + q(50), cx + q(18), top + q(58), stroke=P.ink, sw=max(1, q(3))),
             rect(cx - q(50), top + q(100), q(100), q(170), fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
             rect(cx - q(38), top + q(112), q(76), q(146), r=q(4), fill="#1f150c", stroke=P.oak_dk, sw=max(1, 2 * s)),
             rect(cx - q(66), top + q(270), q(132), q(60), r=q(6), fill=P.oak, stroke=P.oak_dk, sw=sw)]
    if drawer_open:
        parts += [rect(cx - q(44), top + q(282), q(88), q(36), fill="#1f150c"),
                  rect(cx - q(50), top + q(318), q(100), q(18), r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=sw)]
    else:
        parts += [rect(cx - q(44), top + q(282), q(88), q(36), r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=max(1, 2.5 * s)),
                  circle(cx, top + q(300), q(5), fill=P.brass, stroke=P.ink, sw=max(1, 1.5 * s))]
    return parts


def glass(cx, top, s):
    q = lambda v: v * s
    return [path(f"M{cx - q(30)},{top + q(120)} L{cx - q(12)},{top + q(120)} L{cx - q(30)},{top + q(170)} Z", fill="#ffffff", opacity=0.15)]


def rod(length, s=1):
    return [line(0, 0, 0, length, stroke=P.ink, sw=max(2, 6 * s)), line(0, 0, 0, length, stroke=P.brass, sw=max(1, 3 * s))]


def thumb():
    x, y = POS
    s, top = 0.4, 238
    box = (x - 30, top - 4, 60, 142)
    a1 = pictures.write("s13_thumb_a1.svg", box, [case(x, top, s), translate(rod(ROD * s), x, top + PIVOT * s), glass(x, top, s)])
    a2 = pictures.write("s13_thumb_a2.svg", box,
                        [case(x, top, s, drawer_open=True), translate(rod(ROD * s), x, top + PIVOT * s),
                         circle(x, top + (PIVOT + ROD + 6) * s, 7, fill="#f5c73a", stroke=P.ink, sw=1.5), glass(x, top, s)])
    return clip([pic(a1, frames=[1, 1], **at_stage(POS)), pic(a2, frames=[2, 2], **at_stage(POS)),
                 inst("Item3_11", name="obj11_0", x=0, y=(top + 310 * s) - y, scale=0.4, frames=[2, 2])],
                frames=2, labels={"a1": 1, "a2": 2})


def inner():
    defs, back = closeup_wall("s13", floor_y=420, seed=25)
    cx, top, s = 350, 20, 1.0
    bg = pictures.write("s13_inner_bg.svg", (0, 0, 800, 480), [back, case(cx, top, s)], defs)
    opened = pictures.write("s13_drawer_open.svg", (cx - 60, top + 276, 120, 90),
                            [rect(cx - 44, top + 282, 88, 36, fill="#1f150c"),
                             rect(cx - 50, top + 318, 100, 18, r=4, fill=P.oak_lt, stroke=P.oak_dk)])
    pend = pictures.write("s13_rod.svg", (-6, -4, 12, ROD + 10), rod(ROD, 1))
    glass_pic = pictures.write("s13_glass.svg", (0, 0, 800, 480), glass(cx, top, s))
    pivot = (cx, top + PIVOT)
    swing = [key(8, rotation=0), key(11, rotation=12), key(15, rotation=-12), key(19, rotation=12, ease="out"), key(22, rotation=0)]
    last = 24
    return clip([
        pic(bg),
        pic(opened, frames=[19, last]),
        inst("Item3_11", name="obj11_0", x=cx, y=top + 310, scale=1.0, frames="a3"),
        pic(pend, x=pivot[0], y=pivot[1], frames=[1, 7]),
        # the bob goes on the rod's end, then bob and rod swing together
        inst("Item3_10", x=pivot[0], y=pivot[1] + ROD + 6, scale=1.3, frames=[2, 7], mouse=False,
             keys=[key(2, x=pivot[0] + 70, y=pivot[1] + 160, scale=2.2, alpha=0.4),
                   key(7, x=pivot[0], y=pivot[1] + ROD + 6, scale=1.3, alpha=1, ease="out")]),
        inst(f"L3Pendulum", x=pivot[0], y=pivot[1], frames=[8, last], keys=swing, mouse=False),
        pic(glass_pic, mouse=False),
        flash(cx, top + 316, 18, 22, 0.9),
        area(cx - 60, pivot[1] + ROD - 50, 120, 100, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last}), {"children": [pic(pend), inst("Item3_10", y=ROD + 6, scale=1.3)]}


def build(art):
    inner_clip, pendulum = inner()
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner_clip, "L3Pendulum": pendulum}
