"""Spot 12: the roll-top desk in the chart corner. A pull on its handle rolls the slatted top up;
in the pigeonholes lie the magnifying glass (item 1) and the ditty bag (item 2)."""
from artkit.contract import thumb_clip
from artkit.svg import circle, line, path, picture, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import FLOOR, INK, P, close_wall

SPOT = 12
POS = (212, 300)


def carcass(x, y, w, h, s):
    sw = 3 if s >= 1 else 2
    return [shadow(x + w / 2, y + h + 4 * s, w * 0.55, 8 * s, 0.35),
            rect(x, y, w, h, r=6 * s, fill=P.red_dk, stroke=INK, sw=sw),
            rect(x - 8 * s, y + h * 0.5, w + 16 * s, 12 * s, r=3 * s, fill=P.red, stroke=INK, sw=sw),
            rect(x + 8 * s, y + h * 0.5 + 16 * s, w - 16 * s, h * 0.5 - 24 * s, r=4 * s, fill=P.red, stroke=INK, sw=sw * 0.8),
            # the lower door's knob sits high, clear of the Down arrow in the close-up
            circle(x + w / 2, y + h * 0.5 + 34 * s, 4 * s, fill=P.brass, stroke=INK, sw=sw * 0.6)]


def inside(x, y, w, h, s):
    sw = 3 if s >= 1 else 2
    cells = []
    for i in range(4):
        cx = x + 12 * s + i * (w - 24 * s) / 4
        cells.append(rect(cx + 2 * s, y + 10 * s, (w - 24 * s) / 4 - 4 * s, h * 0.2, r=2 * s, fill="#3a1616", stroke=INK, sw=sw * 0.6))
    return [rect(x + 6 * s, y + 4 * s, w - 12 * s, h * 0.5 - 4 * s, r=4 * s, fill="#5a2424", stroke=INK, sw=sw * 0.8), cells,
            [rect(x + 16 * s + i * 22 * s, y + 14 * s, 6 * s, h * 0.14, fill=c) for i, c in
             enumerate((P.cream, P.sea, P.cream_dk, P.red))]]


def roll(x, y, w, h, s):
    """The slatted roll top, closed over the pigeonholes, with its handle."""
    sw = 3 if s >= 1 else 2
    top = h * 0.5
    return [path(f"M{x + 4 * s},{y + top} L{x + 4 * s},{y + 30 * s} Q{x + 4 * s},{y} {x + 40 * s},{y} L{x + w - 40 * s},{y} "
                 f"Q{x + w - 4 * s},{y} {x + w - 4 * s},{y + 30 * s} L{x + w - 4 * s},{y + top} Z", fill=P.red, stroke=INK, sw=sw),
            [line(x + 6 * s, y + top - 10 * s * k, x + w - 6 * s, y + top - 10 * s * k, stroke=P.red_dk, sw=max(1, 2 * s))
             for k in range(1, int(top / (10 * s)))],
            rect(x + w / 2 - 20 * s, y + top - 16 * s, 40 * s, 10 * s, r=4 * s, fill=P.brass, stroke=INK, sw=sw * 0.7)]


def thumb(art):
    x, y = POS
    w, h = 150, 130
    x0, y0 = x - w / 2, y - h / 2
    box = (x0 - 12, y0 - 4, w + 24, h + 14)
    a1 = picture("level2/view3/s12_thumb_a1.svg", box, [carcass(x0, y0, w, h, 0.5), inside(x0, y0, w, h, 0.5),
                                                        roll(x0, y0, w, h, 0.5)])
    a2 = picture("level2/view3/s12_thumb_a2.svg", box, [carcass(x0, y0, w, h, 0.5), inside(x0, y0, w, h, 0.5)])
    return thumb_clip(POS, a1, a2,
                      inst(art.c.item(1), name="obj1_0", x=-30, y=-16, scale=0.5, frames=[2, 2]),
                      inst(art.c.item(2), name="obj2_0", x=26, y=-18, scale=0.5, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(440, "s12w", seed=20)
    x, y, w, h = 130, 90, 440, 380
    bg = picture("level2/view3/s12_inner_bg.svg", (0, 0, 800, 480), [back, carcass(x, y, w, h, 1), inside(x, y, w, h, 1)], defs)
    top = picture("level2/view3/s12_roll.svg", (x - 2, y - 2, w + 4, h * 0.5 + 4), roll(x, y, w, h, 1))
    last = 18
    return clip([pic(bg),
                 inst(art.c.item(1), name="obj1_0", x=270, y=200, scale=2.0, frames="a3"),
                 inst(art.c.item(2), name="obj2_0", x=430, y=196, scale=2.0, frames="a3"),
                 pic(top, frames=[1, last], keys=[{"frame": 1, "scaleY": 1, "y": 0}, {"frame": 2, "scaleY": 1, "y": 0},
                                                  {"frame": last - 1, "scaleY": 0.1, "y": y * 0.9, "ease": "in"}]),
                 area((x + w / 2 - 80, y + h * 0.5 - 50, 160, 60), name="clickmc", frames="a1")],
                frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
