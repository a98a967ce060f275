"""Spot 9: a heap under a canvas tarp. A tap pulls the tarp away: beneath is a crate with a
pair of pliers on its lid (item 17)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, line, path, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..walls import closeup_wall

SPOT = 9
POS = (140, 330)
pictures = Folder("level4/view2")
CANVAS, CANVAS_DK = "#a99b72", "#6b6146"


def crate(x, y, w, h, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [shadow(x + w / 2, y + h + 3 * s, w * 0.55, 6 * s, 0.3),
            rect(x, y, w, h, r=3 * s, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            [line(x + 4 * s, y + h * f, x + w - 4 * s, y + h * f, stroke=P.oak_dk, sw=max(1, 2.5 * s)) for f in (0.33, 0.66)],
            line(x + 6 * s, y + 6 * s, x + w - 6 * s, y + h - 6 * s, stroke=P.oak_dk, sw=max(1, 3 * s))]


def tarp(x, y, w, h, s):
    """The canvas thrown over the crate: a lumpy hump, folds hanging to the floor, a cord round it."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    d = (f"M{x - q(18)},{y + h} Q{x - q(16)},{y + h * 0.5} {x + q(2)},{y + q(4)} Q{x + w * 0.3},{y - q(26)} {x + w * 0.55},{y - q(12)} "
         f"Q{x + w * 0.8},{y - q(22)} {x + w - q(2)},{y + q(2)} Q{x + w + q(16)},{y + h * 0.5} {x + w + q(18)},{y + h} "
         f"Q{x + w * 0.75},{y + h - q(10)} {x + w / 2},{y + h} Q{x + w * 0.25},{y + h - q(12)} {x - q(18)},{y + h} Z")
    return [shadow(x + w / 2, y + h + q(3), w * 0.64, q(7), 0.32),
            path(d, fill=CANVAS, stroke=CANVAS_DK, sw=sw),
            path(f"M{x + w * 0.55},{y - q(10)} Q{x + w * 0.62},{y + h * 0.5} {x + w * 0.5},{y + h - q(2)} "
                 f"L{x + w * 0.8},{y + h - q(6)} Q{x + w * 0.85},{y + h * 0.4} {x + w - q(4)},{y + q(4)} Z", fill=CANVAS_DK, opacity=0.35),
            [path(f"M{x + w * f},{y + q(2)} Q{x + w * f + q(12)},{y + h * 0.55} {x + w * f - q(6)},{y + h - q(4)}", stroke=CANVAS_DK,
                  sw=max(1, 2.5 * s)) for f in (0.18, 0.42, 0.7)],
            path(f"M{x - q(10)},{y + h * 0.62} Q{x + w / 2},{y + h * 0.74} {x + w + q(10)},{y + h * 0.6}", stroke=P.ink, sw=max(2, q(7))),
            path(f"M{x - q(10)},{y + h * 0.62} Q{x + w / 2},{y + h * 0.74} {x + w + q(10)},{y + h * 0.6}", stroke="#c9a06a", sw=max(1, q(3))),
            path(f"M{x + q(16)},{y + q(4)} Q{x + w * 0.3},{y - q(18)} {x + w * 0.5},{y - q(8)}", stroke="#d8cfb0", sw=max(1, 3 * s))]


def thumb():
    x, y = POS
    w, h, s = 104, 56, 0.36
    a1 = pictures.write("s9_thumb_a1.svg", (x - 60, y - 36, 120, 72), tarp(x - w / 2, y - h / 2 + 4, w, h, s * 2))
    a2 = pictures.write("s9_thumb_a2.svg", (x - 70, y - 36, 140, 72),
                        [crate(x - w / 2 + 6, y - h / 2 + 6, w - 12, h - 6, s * 2),
                         path(f"M{x + 30},{y + 30} Q{x + 56},{y + 10} {x + 66},{y + 30} Z", fill=CANVAS, stroke=CANVAS_DK, sw=2)])
    return thumb_clip(POS, a1, a2, inst("Item3_17", name="obj17_0", x=0, y=-22, scale=0.42, frames=[2, 2], rotation=70))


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
