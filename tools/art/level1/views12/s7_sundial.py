"""Spot 7: a sundial on a stone plinth; a little bronze door in the plinth has a winding hole.
The winding key (item 32) turns in it and the door swings open on the pocket watch (item 5)."""
from artkit.contract import thumb_clip
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, group, path, picture, poly, rect, shadow
from artkit.symbols import area, clip, inst, pic

from .closeups import brick_wall
from .walls import rivet

SPOT = 7
POS = (250, 312)
DOOR = (270, 150, 160, 220)   # the door in the close-up: x, y, w, h
HOLE = (350, 246)


def plinth(cx, top, s, base):
    """Capital, fluted column and foot of the plinth, its dial on top; `base` is the foot's bottom."""
    w = 56 * s
    sw = max(2.5, 3 * min(1, s))
    parts = [shadow(cx, base, w * 0.9, 8 * s, 0.3),
             rect(cx - w * 0.64, base - 20 * s, w * 1.28, 20 * s, r=3 * s, fill=P.stone, stroke=P.ink, sw=sw),
             rect(cx - w / 2, top + 12 * s, w, base - top - 32 * s, fill=P.stone, stroke=P.ink, sw=sw)]
    for dx in (-0.3, 0, 0.3):
        parts.append(path(f"M{cx + dx * w},{top + 20 * s} L{cx + dx * w},{base - 26 * s}", stroke=P.stone_dk, sw=max(2, 3 * s)))
    parts += [rect(cx - w * 0.6, top, w * 1.2, 14 * s, r=3 * s, fill="#f3ebd9", stroke=P.ink, sw=sw),
              ellipse(cx, top - 2 * s, w * 0.62, 9 * s, fill=P.brass, stroke=P.ink, sw=sw),
              ellipse(cx, top - 3 * s, w * 0.46, 6 * s, stroke=P.brass_dk, sw=max(1.5, 2 * s)),
              poly([(cx - 2 * s, top - 3 * s), (cx + 18 * s, top - 3 * s), (cx - 2 * s, top - 22 * s)],
                   fill=P.brass_lt, stroke=P.ink, sw=max(2, 2.5 * s))]
    return parts


def door_face(x, y, w, h, s=1):
    """The bronze door: an arched panel with rivets, a sun and the winding hole's rosette."""
    r = w / 2
    sw = max(2, 3 * min(1, s * 2))
    d = f"M{x},{y + h} L{x},{y + r} A{r},{r} 0 0,1 {x + w},{y + r} L{x + w},{y + h} Z"
    parts = [path(d, fill=P.copper, stroke=P.ink, sw=sw),
             path(f"M{x + 12 * s},{y + h - 12 * s} L{x + 12 * s},{y + r} A{r - 12 * s},{r - 12 * s} 0 0,1 "
                  f"{x + w - 12 * s},{y + r} L{x + w - 12 * s},{y + h - 12 * s} Z", stroke=P.copper_dk, sw=max(1.5, 2.5 * s)),
             path(f"M{x + 22 * s},{y + r + 4 * s} A{r - 22 * s},{r - 22 * s} 0 0,1 {x + w * 0.5},{y + 22 * s}",
                  stroke="#e2a070", sw=max(2, 5 * s))]
    if s > 0.5:
        parts += [rivet(x + 12 * s + 2, y + h - 24 * s), rivet(x + w - 14 * s, y + h - 24 * s)]
    cx, cy = x + w / 2, y + h * 0.44
    parts += [circle(cx, cy, 30 * s, fill=P.brass, stroke=P.ink, sw=sw)]
    for a in range(0, 360, 45):
        parts.append(group([path(f"M0,{-30 * s} L{5 * s},{-40 * s} L{-5 * s},{-40 * s} Z", fill=P.brass, stroke=P.brass_dk,
                                 sw=max(1, 2 * s))], transform=f"translate({cx},{cy}) rotate({a})"))
    parts += [circle(cx, cy, 20 * s, fill=P.brass_lt, stroke=P.brass_dk, sw=max(1, 2 * s))] + square_hole(cx, cy, s)
    return parts


def square_hole(cx, cy, s):
    """The winding hole: square, as the winding key's square shank is, in a steel collar."""
    sw = max(1, 2 * s)
    return [rect(cx - 14 * s, cy - 14 * s, 28 * s, 28 * s, r=3 * s, fill="#aab6bd", stroke=P.ink, sw=sw),
            rect(cx - 9 * s, cy - 9 * s, 18 * s, 18 * s, fill="#1a120a"),
            path(f"M{cx - 9 * s},{cy + 9 * s} L{cx - 9 * s},{cy - 9 * s} L{cx + 9 * s},{cy - 9 * s}", stroke="#4a3522",
                 sw=max(1, 3 * s)),
            path(f"M{cx - 12 * s},{cy + 11 * s} L{cx - 12 * s},{cy - 12 * s} L{cx + 11 * s},{cy - 12 * s}", stroke="#dde4e7",
                 sw=max(0.8, 2 * s), opacity=0.9)]


def thumb():
    cx, cy = POS
    body = plinth(cx, 244, 1, 390)
    dx, dy, dw, dh = cx - 15, 284, 30, 50
    closed = picture("level1/view2/s7_thumb_a1.svg", (cx - 40, 218, 80, 178), [body, door_face(dx, dy, dw, dh, 0.19)])
    opened = picture("level1/view2/s7_thumb_a2.svg", (cx - 40, 218, 80, 178),
                     [body, path(f"M{dx},{dy + dh} L{dx},{dy + 15} A15,15 0 0,1 {dx + dw},{dy + 15} L{dx + dw},{dy + dh} Z",
                                 fill="#3a2a1a", stroke=P.ink, sw=2.5),
                      poly([(dx, dy + 6), (dx - 12, dy), (dx - 12, dy + dh + 4), (dx, dy + dh)], fill=P.copper_dk, stroke=P.ink, sw=2)])
    return thumb_clip(POS, closed, opened,
                      inst("Item12_5", name="obj5_0", x=0, y=(dy + dh * 0.62) - cy, scale=0.36, frames=[2, 2]))


def inner():
    defs, back = brick_wall(430, seed=2)
    x, y, w, h = DOOR
    r = w / 2
    column = [shadow(350, 470, 200, 16, 0.3),
              rect(200, 60, 300, 440, fill=P.stone, stroke=P.ink),
              [path(f"M{fx},90 L{fx},480", stroke=P.stone_dk, sw=5) for fx in (232, 468)],
              rect(180, 20, 340, 48, r=6, fill="#f3ebd9", stroke=P.ink),
              path("M196,36 L504,36", stroke=P.stone_dk, sw=3),
              path(f"M{x - 14},{y + h + 14} L{x - 14},{y + r} A{r + 14},{r + 14} 0 0,1 {x + w + 14},{y + r} "
                   f"L{x + w + 14},{y + h + 14} Z", fill="#d2c4a6", stroke=P.ink),
              path(f"M{x},{y + h} L{x},{y + r} A{r},{r} 0 0,1 {x + w},{y + r} L{x + w},{y + h} Z", fill="#2e2014",
                   stroke=P.ink),
              path(f"M{x + 10},{y + h - 6} L{x + w - 10},{y + h - 6}", stroke="#4a3522", sw=8),
              path(f"M{x + 16},{y + r + 10} L{x + 16},{y + h - 16}", stroke="#3e2c1c", sw=6),
              ellipse(350, y + h - 30, 62, 20, fill="#7b2d3b", stroke="#4a1622", sw=2.5),
              path(f"M300,{y + h - 34} Q350,{y + h - 46} 400,{y + h - 34}", stroke="#a34a5a", sw=3)]
    bg = picture("level1/view2/s7_inner_bg.svg", (0, 0, 800, 480), [back, column], defs)
    door = picture("level1/view2/s7_door.svg", (-2, -h / 2 - 2, w + 4, h + 4), [door_face(0, -h / 2, w, h)])
    door_open = picture("level1/view2/s7_door_open.svg", (-64, -h / 2 - 14, 66, h + 28),
                        [path(f"M0,{-h / 2 + r * 0.5} Q-30,{-h / 2 - 4} -58,{-h / 2 - 2} L-58,{h / 2 + 12} L0,{h / 2} Z",
                              fill=P.copper_dk, stroke=P.ink),
                         path(f"M-10,{-h / 2 + r * 0.6} Q-30,{-h / 2 + 12} -48,{-h / 2 + 12} L-48,{h / 2 - 2} L-10,{h / 2 - 10} Z",
                              stroke="#9a5a30", sw=3)])
    last = 22
    return clip([
        pic(bg),
        inst("Item12_5", name="obj5_0", x=350, y=282, scale=1.7, frames="a3"),
        pic(door, x=x, y=y + h / 2, frames=[1, 17], keys=[{"frame": 13, "scaleX": 1},
                                                         {"frame": 17, "scaleX": 0.05, "ease": "in"}]),
        pic(door_open, x=x, y=y + h / 2, frames=[17, last], keys=[{"frame": 17, "scaleX": 0.1},
                                                                  {"frame": 21, "scaleX": 1, "ease": "out"}]),
        inst("Item12_32", x=HOLE[0], y=HOLE[1], frames=[2, 14],
             keys=[{"frame": 2, "alpha": 0, "scale": 2.0, "rotation": 0},
                   {"frame": 4, "alpha": 1, "scale": 1.5, "ease": "out"},
                   {"frame": 12, "rotation": 540, "ease": "out"},
                   {"frame": 13, "alpha": 1}, {"frame": 14, "alpha": 0}]),
        area((282, 178, 136, 136), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb7": thumb(), "L12Inner7": inner()}
