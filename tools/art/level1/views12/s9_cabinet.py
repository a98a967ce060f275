"""Spot 9: the cabinet under the potting bench, its two doors held by a brass lock of four dice
wheels (lock 9). Solved, the doors swing open on a shelf with the glass jar (item 6)."""
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, path, picture, poly, rect, shadow
from artkit.contract import tap_areas
from artkit.symbols import area, at_stage, clip, inst, pic

from ..items.locks import started, wheel_faces
from .closeups import brick_wall
from .walls import rivet

SPOT = 9
POS = (605, 324)
VIEW_BOX = (560, 291, 90, 80)  # low enough to stay clear of the Right arrow
CAB = (150, 76, 400, 330)         # the cabinet front in the close-up
WHEELS = [230, 310, 390, 470]
WHEEL_Y = 246


def door(x, y, w, h, s, mirror=False):
    """One panelled door; the lock plate rides on the left door's edge."""
    b = 16 * s
    sw = max(2, 3 * min(1, s * 2))
    parts = [rect(x, y, w, h, r=4 * s, fill=P.wood, stroke=P.wood_dk, sw=sw),
             rect(x + b, y + b, w - 2 * b, h * 0.42 - b, r=3 * s, fill=P.wood_lt, stroke=P.wood_dk, sw=max(1.5, 2.5 * s)),
             rect(x + b, y + h * 0.42 + b, w - 2 * b, h * 0.58 - 2 * b, r=3 * s, fill=P.wood_lt, stroke=P.wood_dk,
                  sw=max(1.5, 2.5 * s)),
             path(f"M{x + b + 6 * s},{y + b + 6 * s} L{x + w * 0.55},{y + b + 6 * s}", stroke="#dca872", sw=max(1.5, 4 * s))]
    kx = x + 22 * s if mirror else x + w - 22 * s
    parts += [circle(kx, y + h * 0.72, 9 * s, fill=P.brass, stroke=P.ink, sw=max(1, 2.5 * min(1, s * 2)))]
    hx = x + w - 10 * s if mirror else x + 4 * s
    parts += [rect(hx, y + h * 0.12, 6 * s, h * 0.12, fill=P.brass, stroke=P.brass_dk, sw=max(1, 2 * s)),
              rect(hx, y + h * 0.76, 6 * s, h * 0.12, fill=P.brass, stroke=P.brass_dk, sw=max(1, 2 * s))]
    return parts


def lock_plate(cx, cy, s, lock, symbols):
    """The brass plate with a window per dice wheel, each showing the face its wheel stands on."""
    parts = [rect(cx - 62 * s, cy - 34 * s, 124 * s, 68 * s, r=10 * s, fill=P.brass, stroke=P.ink, sw=max(2, 3 * min(1, s * 2)))]
    parts += wheel_faces(lock.id, symbols, [(cx + dx * s, cy) for dx in (-42, -14, 14, 42)], 22 * s, 26 * s, s)
    return parts


def inside(x, y, w, h, s):
    """The cabinet's inside: dark back, a shelf, two empty pots (nothing else that could be taken
    for a thing to pick up)."""
    sw = max(2, 3 * min(1, s * 2))
    parts = [rect(x, y, w, h, fill="#3b2412", stroke=P.wood_dk, sw=sw),
             rect(x + 10 * s, y + 10 * s, w - 20 * s, h - 20 * s, fill="#4a2c16"),
             rect(x + 6 * s, y + h * 0.62, w - 12 * s, 14 * s, fill=P.wood, stroke=P.wood_dk, sw=sw)]
    for px in (x + w * 0.18, x + w * 0.82):
        parts += [poly([(px - 22 * s, y + h * 0.62 - 40 * s), (px + 22 * s, y + h * 0.62 - 40 * s),
                        (px + 16 * s, y + h * 0.62), (px - 16 * s, y + h * 0.62)], fill=P.terra, stroke=P.terra_dk, sw=sw)]
    return parts


def thumb(lock):
    x, y, w, h = VIEW_BOX
    s = w / CAB[2]
    closed = picture("level1/view2/s9_thumb_a1.svg", (x - 2, y - 2, w + 4, h + 4),
                     [door(x, y, w / 2, h, s), door(x + w / 2, y, w / 2, h, s, True),
                      lock_plate(x + w / 2, y + h * 0.5, s, lock, started(lock))])
    opened = picture("level1/view2/s9_thumb_a2.svg", (x - 14, y - 4, w + 28, h + 8),
                     [inside(x, y, w, h, s),
                      poly([(x, y), (x - 12, y - 3), (x - 12, y + h + 3), (x, y + h)], fill=P.wood, stroke=P.wood_dk, sw=2),
                      poly([(x + w, y), (x + w + 12, y - 3), (x + w + 12, y + h + 3), (x + w, y + h)], fill=P.wood,
                           stroke=P.wood_dk, sw=2)])
    # the cabinet's top corner reaches under the Right arrow: the taps are the cabinet's, less that
    return clip([pic(closed, frames=[1, 1], mouse=False, **at_stage(POS)), pic(opened, frames=[2, 2], mouse=False, **at_stage(POS)),
                 tap_areas((x, y, w, h), POS, frames=[1, 1]), tap_areas((x - 12, y, w + 24, h), POS, frames=[2, 2]),
                 inst("Item12_6", name="obj6_0", x=0, y=(y + h * 0.62 - 9) - POS[1], scale=0.3, frames=[2, 2])],
                frames=2, labels={"a1": 1, "a2": 2})


def lock_stage():
    defs, back = brick_wall(430, seed=11)
    parts = [back, rect(0, 0, 800, 480, fill="#1b120a", opacity=0.35),
             rect(80, 110, 540, 290, r=14, fill=P.wood, stroke=P.wood_dk),
             rect(112, 132, 484, 240, r=30, fill="#1b120a", opacity=0.25),
             rect(106, 124, 488, 240, r=30, fill=P.brass, stroke=P.ink),
             rect(122, 140, 456, 208, r=22, stroke=P.brass_dk, sw=3),
             [rivet(x, y, 6) for x in (138, 562) for y in (156, 332)],
             path("M140,150 Q240,136 340,144", stroke="#f3d98a", sw=6, opacity=0.7)]
    for x in WHEELS:
        parts += [rect(x - 38, WHEEL_Y - 40, 76, 80, r=12, fill=P.brass_dk, stroke=P.ink),
                  rect(x - 31, WHEEL_Y - 33, 62, 66, r=8, fill="#2b2118")]
    return picture("level1/view2/s9_lock_stage.svg", (0, 0, 800, 480), parts, defs)


def inner(lock):
    defs, back = brick_wall(430, seed=5)
    x, y, w, h = CAB
    dw = w / 2
    bg = picture("level1/view2/s9_inner_bg.svg", (0, 0, 800, 480),
                 [back, shadow(350, 436, 240, 14, 0.3),
                  rect(x - 30, y - 34, w + 60, 34, r=4, fill=P.wood_lt, stroke=P.wood_dk),
                  rect(x - 18, y, w + 36, h + 24, fill="#7a4b26", stroke=P.wood_dk),
                  [rect(px, y + h + 24, 26, 60, fill=P.wood, stroke=P.wood_dk) for px in (x - 16, x + w - 10)],
                  inside(x, y, w, h, 1)], defs)
    # the left door carries the plate: its wheels as they start, and as they stood when it opened
    left = picture("level1/view2/s9_door_left.svg", (-2, -h / 2 - 2, dw + 70, h + 4),
                   [door(0, -h / 2, dw, h, 1), lock_plate(dw, 0 - 4, 1, lock, started(lock))])
    left_solved = picture("level1/view2/s9_door_left_solved.svg", (-2, -h / 2 - 2, dw + 70, h + 4),
                          [door(0, -h / 2, dw, h, 1), lock_plate(dw, 0 - 4, 1, lock, lock.answer)])
    right = picture("level1/view2/s9_door_right.svg", (-dw - 2, -h / 2 - 2, dw + 4, h + 4), [door(-dw, -h / 2, dw, h, 1, True)])
    left_open = picture("level1/view2/s9_door_left_open.svg", (-92, -h / 2 - 22, 94, h + 44),
                        [poly([(0, -h / 2), (0, h / 2), (-88, h / 2 + 18), (-88, -h / 2 - 18)], fill=P.wood, stroke=P.wood_dk),
                         poly([(-12, -h / 2 + 16), (-12, h / 2 - 16), (-76, h / 2 + 2), (-76, -h / 2 - 2)],
                              stroke="#c48a52", sw=3)])
    right_open = picture("level1/view2/s9_door_right_open.svg", (-2, -h / 2 - 22, 94, h + 44),
                         [poly([(0, -h / 2), (0, h / 2), (88, h / 2 + 18), (88, -h / 2 - 18)], fill=P.wood, stroke=P.wood_dk),
                          poly([(12, -h / 2 + 16), (12, h / 2 - 16), (76, h / 2 + 2), (76, -h / 2 - 2)],
                               stroke="#c48a52", sw=3)])
    cy = y + h / 2
    last = 20
    return clip([
        pic(bg),
        inst("Item12_6", name="obj6_0", x=350, y=y + h * 0.62 - 36, scale=1.5, frames="a4"),
        pic(right, x=x + w, y=cy, frames=[1, 11], keys=[{"frame": 6, "scaleX": 1}, {"frame": 11, "scaleX": 0.05, "ease": "in"}]),
        pic(right_open, x=x + w, y=cy, frames=[11, last], keys=[{"frame": 11, "scaleX": 0.1},
                                                                {"frame": 15, "scaleX": 1, "ease": "out"}]),
        pic(left, x=x, y=cy, frames=[1, 2]),
        pic(left_solved, x=x, y=cy, frames=[3, 9], keys=[{"frame": 4, "scaleX": 1}, {"frame": 9, "scaleX": 0.05, "ease": "in"}]),
        pic(left_open, x=x, y=cy, frames=[9, last], keys=[{"frame": 9, "scaleX": 0.1},
                                                          {"frame": 13, "scaleX": 1, "ease": "out"}]),
        area((276, cy - 60, 148, 112), name="ClickMc", frames="a1"),
        pic(lock_stage(), frames="a2"),
        *[inst(f"L12Wheel{lock.id}", name=w, x=wx, y=WHEEL_Y, scale=1.2, frames="a2")
          for w, wx in zip(lock.wheel_names(), WHEELS)],
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def build(art):
    lock = art.lock(SPOT)
    return {"L12Thumb9": thumb(lock), "L12Inner9": inner(lock)}
