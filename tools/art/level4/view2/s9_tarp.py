"""Spot 9: a heap under a canvas tarp. A tap pulls the tarp away: beneath is a crate with a
pair of pliers on its lid (item 17)."""
from artkit.palette import TOWER as P
from artkit.svg import Folder, line, path, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..walls import closeup_wall

SPOT = 9
POS = (140, 330)
pictures = Folder("level4/view2")
CANVAS, CANVAS_DK = "#b9ad8a", "#7d7356"


def crate(x, y, w, h, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [shadow(x + w / 2, y + h + 3 * s, w * 0.55, 6 * s, 0.3),
            rect(x, y, w, h, r=3 * s, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            [line(x + 4 * s, y + h * f, x + w - 4 * s, y + h * f, stroke=P.oak_dk, sw=max(1, 2.5 * s)) for f in (0.33, 0.66)],
            line(x + 6 * s, y + 6 * s, x + w - 6 * s, y + h - 6 * s, stroke=P.oak_dk, sw=max(1, 3 * s))]


def tarp(x, y, w, h, s):
    """The canvas thrown over the crate, folds hanging to the floor."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    d = (f"M{x - q(16)},{y + h} Q{x - q(10)},{y + h * 0.4} {x + q(8)},{y - q(6)} Q{x + w / 2},{y - q(20)} {x + w - q(8)},{y - q(6)} "
         f"Q{x + w + q(10)},{y + h * 0.4} {x + w + q(16)},{y + h} Z")
    return [shadow(x + w / 2, y + h + q(3), w * 0.62, q(6), 0.3),
            path(d, fill=CANVAS, stroke=CANVAS_DK, sw=sw),
            [path(f"M{x + w * f},{y + q(4)} Q{x + w * f + q(10)},{y + h * 0.6} {x + w * f - q(4)},{y + h}", stroke=CANVAS_DK,
                  sw=max(1, 2.5 * s)) for f in (0.25, 0.55, 0.8)],
            path(f"M{x + q(14)},{y + q(6)} Q{x + w / 2},{y - q(8)} {x + w - q(20)},{y + q(4)}", stroke="#d8cfb0", sw=max(1, 3 * s))]


def thumb():
    x, y = POS
    w, h, s = 104, 56, 0.36
    a1 = pictures.write("s9_thumb_a1.svg", (x - 60, y - 36, 120, 72), tarp(x - w / 2, y - h / 2 + 4, w, h, s * 2))
    a2 = pictures.write("s9_thumb_a2.svg", (x - 70, y - 36, 140, 72),
                        [crate(x - w / 2 + 6, y - h / 2 + 6, w - 12, h - 6, s * 2),
                         path(f"M{x + 30},{y + 30} Q{x + 56},{y + 10} {x + 66},{y + 30} Z", fill=CANVAS, stroke=CANVAS_DK, sw=2)])
    return clip([pic(a1, frames=[1, 1], **at_stage(POS)), pic(a2, frames=[2, 2], **at_stage(POS)),
                 inst("Item3_17", name="obj17_0", x=0, y=-22, scale=0.42, frames=[2, 2], rotation=70)],
                frames=2, labels={"a1": 1, "a2": 2})


def inner():
    defs, back = closeup_wall("s9", floor_y=380, seed=14)
    x, y, w, h = 200, 200, 300, 170
    bg = pictures.write("s9_inner_bg.svg", (0, 0, 800, 480), [back, crate(x, y, w, h, 1)], defs)
    cover = pictures.write("s9_tarp.svg", (x - 30, y - 30, w + 60, h + 40), tarp(x, y, w, h, 1))
    heap = pictures.write("s9_tarp_heap.svg", (500, 330, 220, 90),
                          [shadow(610, 398, 100, 10, 0.3),
                           path("M510,400 Q540,344 600,350 Q660,336 710,400 Z", fill=CANVAS, stroke=CANVAS_DK),
                           path("M560,396 Q600,364 640,396", stroke=CANVAS_DK, sw=2.5)])
    last = 16
    return clip([
        pic(bg),
        inst("Item3_17", name="obj17_0", x=350, y=182, scale=1.8, rotation=70, frames="a3"),
        pic(heap, frames=[12, last], keys=[key(12, alpha=0), key(15, alpha=1)]),
        pic(cover, frames=[1, 13], keys=[key(2, x=0, y=0, rotation=0), key(12, x=330, y=120, rotation=18, scale=0.6, alpha=0.2, ease="in")]),
        area(x - 10, y - 20, w + 20, h + 20, name="clickmc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
