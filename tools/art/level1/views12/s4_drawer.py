"""Spot 4: the console table's locked drawer. The brass key (item 21) turns in its keyhole and the
drawer slides out towards the viewer with the left half of the sun medallion (item 2) in it."""
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, path, picture, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from .closeups import stone_wall

SPOT = 4
POS = (570, 319)
OPEN = (520, 302, 100, 34)        # the drawer's opening in the table on the view
FRONT_C = (350, 250)              # the drawer front's centre in the close-up
FRONT_W, FRONT_H = 420, 200
OUT_Y, OUT_S = 340, 1.08          # where the front ends up, pulled out


def escutcheon(cx, cy, s):
    return [path(f"M{cx},{cy - 40 * s} Q{cx + 28 * s},{cy - 38 * s} {cx + 26 * s},{cy} Q{cx + 28 * s},{cy + 38 * s} "
                 f"{cx},{cy + 40 * s} Q{cx - 28 * s},{cy + 38 * s} {cx - 26 * s},{cy} Q{cx - 28 * s},{cy - 38 * s} {cx},{cy - 40 * s} Z",
                 fill=P.brass, stroke=P.ink, sw=max(2, 3 * min(1, s * 2))),
            circle(cx, cy - 8 * s, 8 * s, fill="#241a0e"),
            poly([(cx - 4.5 * s, cy - 6 * s), (cx + 4.5 * s, cy - 6 * s), (cx + 7 * s, cy + 18 * s), (cx - 7 * s, cy + 18 * s)],
                 fill="#241a0e")]


def knob(cx, cy, r):
    return [circle(cx, cy + r * 0.25, r, fill=P.brass_dk), circle(cx, cy, r, fill=P.brass, stroke=P.ink, sw=max(2, r / 5)),
            circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill=P.brass_lt)]


def drawer_front(x, y, w, h, s):
    """The drawer's face at (x, y, w, h); s scales the fittings."""
    cx, cy = x + w / 2, y + h / 2
    b = 14 * s
    return [rect(x, y, w, h, r=4 * s, fill=P.wood, stroke=P.wood_dk, sw=max(2, 3 * min(1, s * 2))),
            rect(x + b, y + b, w - 2 * b, h - 2 * b, r=3 * s, fill=P.wood_lt, stroke=P.wood_dk, sw=max(1.5, 2.5 * min(1, s * 2))),
            path(f"M{x + b + 8 * s},{y + b + 6 * s} L{x + w * 0.45},{y + b + 6 * s}", stroke="#dca872", sw=max(1.5, 4 * s)),
            escutcheon(cx, cy, s), knob(x + w * 0.18, cy, 16 * s), knob(x + w * 0.82, cy, 16 * s)]


def thumb():
    x, y, w, h = OPEN
    s = w / FRONT_W
    closed = picture("level1/view1/s4_thumb_a1.svg", (x - 2, y - 2, w + 4, h + 4), drawer_front(x, y, w, h, s))
    opened = picture("level1/view1/s4_thumb_a2.svg", (x - 8, y - 4, w + 16, h + 28),
                     [poly([(x, y), (x + w, y), (x + w + 6, y + 20), (x - 6, y + 20)], fill="#5a371c", stroke=P.wood_dk, sw=2),
                      poly([(x + 4, y + 2), (x + w - 4, y + 2), (x + w, y + 18), (x, y + 18)], fill="#3b2412"),
                      drawer_front(x - 6, y + 20, w + 12, h + 2, s * 1.1)])
    key_scale = s * 1.1
    return clip([area((-52, -24, 104, 48)),   # the drawer face alone is lower than a finger
                 pic(closed, frames=[1, 1], **at_stage(POS)), pic(opened, frames=[2, 2], **at_stage(POS)),
                 # the brass key stays turned in the keyhole, as the close-up shows it
                 pic(key_picture(), x=x + w / 2 - POS[0], y=y + 20 + (h + 2) / 2 - POS[1], scale=key_scale, rotation=90,
                     frames=[2, 2], mouse=False),
                 inst("Item12_2", name="obj2_0", x=0, y=-6, scale=0.34, frames=[2, 2])],
                frames=2, labels={"a1": 1, "a2": 2})


def key_bow():
    """The brass key's bow standing out of the keyhole."""
    return [circle(0, 0, 12, fill=P.brass_dk, stroke=P.ink, sw=2.5),
            path("M-9,-10 L-9,-52 Q-9,-78 0,-78 Q9,-78 9,-52 L9,-10 Z", fill=P.brass, stroke=P.ink),
            ellipse(0, -58, 5, 9, fill="#5a4010"),
            path("M-4,-20 L-4,-44", stroke=P.brass_lt, sw=3)]


def key_picture():
    return picture("level1/view1/s4_key.svg", (-16, -82, 32, 98), key_bow())


def inner():
    defs, back = stone_wall(440, seed=40)
    fx, fy = FRONT_C
    x0, y0 = fx - FRONT_W / 2, fy - FRONT_H / 2
    table = [shadow(350, 470, 330, 18, 0.3),
             [rect(x, 380, 60, 110, fill=P.wood, stroke=P.wood_dk) for x in (40, 600)],
             rect(30, 120, 640, 272, fill=P.wood, stroke=P.wood_dk),
             path("M44,376 L656,376", stroke=P.wood_dk, sw=3, opacity=0.6),
             rect(14, 70, 672, 52, r=6, fill=P.wood_lt, stroke=P.wood_dk),
             path("M30,84 L670,84", stroke="#dca872", sw=5),
             rect(x0, y0, FRONT_W, FRONT_H, r=4, fill="#2e1c0d", stroke=P.wood_dk)]
    bg = picture("level1/view1/s4_inner_bg.svg", (0, 0, 800, 480), [back, table], defs)
    front = picture("level1/view1/s4_front.svg", (-FRONT_W / 2 - 2, -FRONT_H / 2 - 2, FRONT_W + 4, FRONT_H + 4),
                    drawer_front(-FRONT_W / 2, -FRONT_H / 2, FRONT_W, FRONT_H, 1))
    depth = OUT_Y - OUT_S * FRONT_H / 2 - y0
    wo = FRONT_W * OUT_S / 2
    inside = picture("level1/view1/s4_inside.svg", (-wo - 2, -2, 2 * wo + 4, depth + 4),
                     [poly([(-FRONT_W / 2, 0), (FRONT_W / 2, 0), (wo, depth), (-wo, depth)], fill="#6b4223", stroke=P.wood_dk),
                      poly([(-FRONT_W / 2 + 16, 4), (FRONT_W / 2 - 16, 4), (wo - 18, depth - 2), (-wo + 18, depth - 2)],
                           fill="#4a2c16"),
                      path(f"M{-FRONT_W / 2 + 16},4 L{FRONT_W / 2 - 16},4", stroke="#2e1c0d", sw=5)])
    key = key_picture()
    slide = [{"frame": 12, "y": fy, "scale": 1}, {"frame": 22, "y": OUT_Y, "scale": OUT_S, "ease": "out"}]
    last = 24
    return clip([
        pic(bg),
        pic(inside, x=fx, y=y0, frames=[12, last], keys=[{"frame": 12, "scaleY": 0.02},
                                                        {"frame": 22, "scaleY": 1, "ease": "out"}]),
        inst("Item12_2", name="obj2_0", x=fx, y=y0 + depth * 0.5 + 4, scale=1.3, frames="a3"),
        pic(front, x=fx, y=fy, keys=[{"frame": 1, "y": fy, "scale": 1}, *slide]),
        pic(key, x=fx, y=fy, frames=[2, last],
            keys=[{"frame": 2, "alpha": 0, "scale": 1.4, "rotation": 0, "y": fy},
                  {"frame": 5, "alpha": 1, "scale": 1, "ease": "out"},
                  {"frame": 6, "rotation": 0}, {"frame": 11, "rotation": 90, "ease": "out"}, *slide]),
        area((286, 180, 128, 128), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb4": thumb(), "L12Inner4": inner()}
