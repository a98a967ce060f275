"""Spot 5: a carved chest on the console table, shut by a brass lock of three shape wheels
(lock 5). Solved, the hasp springs and the lid swings up on the carved puzzle box (item 3)."""
from artkit.contract import thumb_clip
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, path, picture, poly, rect, shadow, translate
from artkit.symbols import area, clip, inst, pic

from ..items.locks import started, wheel_faces
from .closeups import stone_wall, wood_top

SPOT = 5
POS = (570, 262)
HINGE_Y = 182          # the lid's hinge line in the close-up
WHEELS = [250, 350, 450]
WHEEL_Y = 246
LID = "#8f5a30"


def chest_body(x, y, w, h, s, faces, cavity=False):
    """The body's front face from (x, y); with cavity, the open top seen from above. `faces`: the
    lock and the symbols its wheels show."""
    parts = [shadow(x + w / 2, y + h + 3 * s, w * 0.56, 9 * s, 0.3)]
    if cavity:
        t = 50 * s
        parts += [poly([(x + 24 * s, y - t), (x + w - 24 * s, y - t), (x + w, y), (x, y)], fill="#5a331a", stroke=P.wood_dk,
                       sw=max(2, 3 * min(1, s * 2))),
                  poly([(x + 34 * s, y - t + 6 * s), (x + w - 34 * s, y - t + 6 * s), (x + w - 12 * s, y - 6 * s),
                        (x + 12 * s, y - 6 * s)], fill="#7b2d3b")]
    parts += [rect(x, y, w, h, r=6 * s, fill=P.wood, stroke=P.wood_dk, sw=max(2, 3 * min(1, s * 2))),
              rect(x + 16 * s, y + 14 * s, w - 32 * s, h - 28 * s, r=5 * s, stroke=P.wood_dk, sw=max(1.5, 2.5 * s),
                   fill=P.wood_lt),
              # carved leaves either side of the lock
              [path(f"M{cx - 40 * s},{y + h / 2} Q{cx},{y + h / 2 - 34 * s} {cx + 40 * s},{y + h / 2} "
                    f"Q{cx},{y + h / 2 + 34 * s} {cx - 40 * s},{y + h / 2} Z", fill=P.wood, stroke=P.wood_dk, sw=max(1.5, 2.5 * s))
               for cx in (x + w * 0.2, x + w * 0.8)],
              [rect(bx, y, 14 * s, h, fill=P.brass, stroke=P.brass_dk, sw=max(1.5, 2 * s)) for bx in (x + 6 * s, x + w - 20 * s)],
              lock_plate(x + w / 2, y + h * 0.42, s, faces)]
    return parts


def lock_plate(cx, cy, s, faces):
    """The brass plate with a window per wheel, each showing the symbol its wheel stands on."""
    lock, symbols = faces
    parts = [rect(cx - 54 * s, cy - 34 * s, 108 * s, 68 * s, r=10 * s, fill=P.brass, stroke=P.ink, sw=max(2, 3 * min(1, s * 2)))]
    parts += wheel_faces(lock.id, symbols, [(cx + dx * s, cy) for dx in (-32, 0, 32)], 24 * s, 28 * s, s)
    return parts


def closed_lid(x, w, y_front, s, hinge):
    """The barrel lid seen from the front; y_front is where it meets the body."""
    side, top = 58 * s, 96 * s
    sw = max(2, 3 * min(1, s * 2))
    return [path(f"M{x - 6 * s},{y_front} L{x - 6 * s},{y_front - side} Q{x + w / 2},{y_front - top - (top - side)} "
                 f"{x + w + 6 * s},{y_front - side} L{x + w + 6 * s},{y_front} Z", fill=LID, stroke=P.wood_dk, sw=sw),
            path(f"M{x + 10 * s},{y_front - 14 * s} L{x + w - 10 * s},{y_front - 14 * s}", stroke=P.wood_dk, sw=max(1.5, 2.5 * s)),
            path(f"M{x + 16 * s},{y_front - side} Q{x + w / 2},{y_front - top - (top - side) + 14 * s} {x + w - 16 * s},{y_front - side}",
                 stroke="#b27a48", sw=max(2, 6 * s)),
            [path(f"M{bx},{y_front} L{bx},{y_front - side - 6 * s} L{bx + 14 * s},{y_front - side - 8 * s} L{bx + 14 * s},{y_front} Z",
                  fill=P.brass, stroke=P.brass_dk, sw=max(1.5, 2 * s)) for bx in (x + 6 * s, x + w - 20 * s)],
            [rosette(x + w * f, y_front - side * 0.5, 20 * s, max(1.5, 2.5 * s)) for f in (0.2, 0.8)] if s > 0.5 else [],
            # the hasp over the lock plate
            rect(x + w / 2 - 12 * s, y_front - 16 * s, 24 * s, 42 * s, r=5 * s, fill=P.brass_lt, stroke=P.ink,
                 sw=max(1.5, 2.5 * min(1, s * 2))),
            circle(x + w / 2, y_front + 16 * s, 4 * s, fill=P.brass_dk)]


def rosette(cx, cy, r, sw):
    """A carved flower: five petals round a boss."""
    import math
    petals = [ellipse(cx + r * 0.55 * math.cos(math.radians(a)), cy + r * 0.55 * math.sin(math.radians(a)), r * 0.42, r * 0.42,
                      fill="#a56b3a", stroke=P.wood_dk, sw=sw) for a in range(-90, 270, 72)]
    return [petals, circle(cx, cy, r * 0.3, fill=P.brass, stroke=P.wood_dk, sw=sw)]


def open_lid(x, w, s):
    """The lid standing up behind the body, its lined inside towards the viewer (drawn upwards from 0)."""
    return [poly([(x + 20 * s, 0), (x + w - 20 * s, 0), (x + w - 4 * s, -120 * s), (x + 4 * s, -120 * s)],
                  fill=LID, stroke=P.wood_dk, sw=max(2, 3 * min(1, s * 2))),
            poly([(x + 34 * s, -8 * s), (x + w - 34 * s, -8 * s), (x + w - 22 * s, -108 * s), (x + 22 * s, -108 * s)],
                 fill="#7b2d3b", stroke="#4a1622", sw=max(1.5, 2 * s))]


def thumb(lock):
    s = 0.27
    w, h = 360 * s, 140 * s
    x, y = POS[0] - w / 2, 284 - h
    start, solved = (lock, started(lock)), (lock, lock.answer)
    closed = picture("level1/view1/s5_thumb_a1.svg", (x - 6, y - 36, w + 12, h + 42), [chest_body(x, y, w, h, s, start),
                                                                           closed_lid(x, w, y + 2, s, 0)])
    opened = picture("level1/view1/s5_thumb_a2.svg", (x - 6, y - 50, w + 12, h + 56),
                     [translate(open_lid(x, w, s), 0, y - 50 * s + 2), chest_body(x, y, w, h, s, solved, cavity=True)])
    return thumb_clip(POS, closed, opened, inst("Item12_3", name="obj3_0", x=0, y=-18, scale=0.34, frames=[2, 2]))


def lock_stage():
    """The nested stage: the lock plate seen close, three windows for the shape wheels."""
    defs, back = stone_wall(440, seed=120)
    parts = [back, rect(0, 0, 800, 480, fill="#1b120a", opacity=0.35),
             rect(96, 96, 520, 316, r=18, fill=P.wood, stroke=P.wood_dk),
             rect(120, 120, 472, 268, r=30, fill="#1b120a", opacity=0.25),
             rect(116, 112, 468, 268, r=30, fill=P.brass, stroke=P.ink),
             rect(132, 128, 436, 236, r=22, stroke=P.brass_dk, sw=3),
             [circle(x, y, 7, fill=P.brass_lt, stroke=P.brass_dk, sw=2) for x in (146, 554) for y in (142, 350)],
             path("M190,342 Q350,372 510,342", stroke=P.brass_dk, sw=3),
             path("M140,140 Q240,124 340,132", stroke="#f3d98a", sw=6, opacity=0.7)]
    for x in WHEELS:
        parts += [rect(x - 44, WHEEL_Y - 44, 88, 88, r=12, fill=P.brass_dk, stroke=P.ink),
                  rect(x - 36, WHEEL_Y - 36, 72, 72, r=8, fill="#2b2118")]
    return picture("level1/view1/s5_lock_stage.svg", (0, 0, 800, 480), parts, defs)


def inner(lock):
    defs, back = stone_wall(300, seed=200)
    s = 1
    x, w, y, h = 170, 360, 232, 150
    bg = picture("level1/view1/s5_inner_bg.svg", (0, 0, 800, 480), [back, wood_top(300, 480),
                                                          rect(0, 300, 800, 10, fill="#dca872", opacity=0.6)], defs)
    start, solved = (lock, started(lock)), (lock, lock.answer)
    body_open = picture("level1/view1/s5_body_open.svg", (0, 0, 800, 480), [chest_body(x, y, w, h, s, solved, cavity=True)])
    # the front with the wheels as they start, and as they stood when the lock opened
    front = picture("level1/view1/s5_front.svg", (x - 4, y - 4, w + 8, h + 20),
                    [rect(x, y, w, h, fill="#000000", opacity=0)] + chest_body(x, y, w, h, s, start)[1:])
    front_solved = picture("level1/view1/s5_front_solved.svg", (x - 4, y - 4, w + 8, h + 20),
                           [rect(x, y, w, h, fill="#000000", opacity=0)] + chest_body(x, y, w, h, s, solved)[1:])
    lid_c = picture("level1/view1/s5_lid_closed.svg", (x - 10 - 350, y - 140 - HINGE_Y, w + 20, 180),
                    [translate(closed_lid(x, w, y + 4, s, 0), -350, -HINGE_Y)])
    lid_o = picture("level1/view1/s5_lid_open.svg", (x - 350 - 2, -124, w + 4, 128), [translate(open_lid(x, w, s), -350, 0)])
    first, last = 3, 20
    return clip([
        pic(bg),
        pic(lid_o, x=350, y=y - 50, frames=[12, last], keys=[{"frame": 12, "scaleY": 0.1},
                                                             {"frame": 17, "scaleY": 1, "ease": "out"}]),
        pic(body_open),
        inst("Item12_3", name="obj3_0", x=350, y=200, scale=1.5, frames="a4"),
        pic(front, frames=[1, first - 1]),
        pic(front_solved, frames=[first, last]),
        pic(lid_c, x=350, y=HINGE_Y, frames=[1, 12], keys=[{"frame": 6, "scaleY": 1},
                                                           {"frame": 12, "scaleY": 0.08, "ease": "in"}]),
        area((280, 214, 140, 108), name="ClickMc", frames="a1"),
        pic(lock_stage(), frames="a2"),
        *[inst(f"L12Wheel{lock.id}", name=w, x=wx, y=WHEEL_Y, scale=1.3, frames="a2")
          for w, wx in zip(lock.wheel_names(), WHEELS)],
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": first, "a4": last})


def build(art):
    lock = art.lock(SPOT)
    return {"L12Thumb5": thumb(lock), "L12Inner5": inner(lock)}
