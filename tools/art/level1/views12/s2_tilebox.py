"""Spot 2: a glazed wall box whose front is four painted tiles, held shut by one hex bolt.
The hex key (item 29) unscrews the bolt, the tiled door swings open on the glass lens (item 1)."""
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, path, picture, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from .closeups import stone_wall

SPOT = 2
POS = (124, 292)
BOX = (82, 260, 84, 64)          # the box on the view
CBOX = (160, 100, 380, 270)      # the box in the close-up
INSET = 24                       # frame width in the close-up
BOLT = (350, 235)


def tile(x, y, w, h, detail=True):
    """One painted tile: cream ground, teal quatrefoil, terracotta heart, teal corner quarters."""
    cx, cy = x + w / 2, y + h / 2
    rx, ry = w * 0.26, h * 0.26
    parts = [rect(x, y, w, h, fill=P.cream, stroke=P.teal_dk, sw=2 if detail else 1.5)]
    for px, py in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        sx, sy = (1 if px == x else -1), (1 if py == y else -1)
        parts.append(path(f"M{px},{py + sy * h * 0.3} A{w * 0.3},{h * 0.3} 0 0,{1 if sx * sy > 0 else 0} "
                          f"{px + sx * w * 0.3},{py} L{px},{py} Z", fill=P.teal))
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        parts.append(ellipse(cx + dx * rx * 0.9, cy + dy * ry * 0.9, rx * (0.55 if dx else 0.45),
                             ry * (0.45 if dx else 0.55), fill=P.teal, stroke=P.teal_dk if detail else None, sw=1.5))
    parts.append(circle(cx, cy, min(rx, ry) * 0.5, fill=P.terra, stroke=P.teal_dk if detail else None, sw=1.5))
    if detail:
        parts += [path(f"M{x + 6},{y + 6} L{x + w * 0.4},{y + 6}", stroke="#ffffff", sw=3, opacity=0.6)]
    return parts


def front(x, y, w, h, detail=True):
    """The tiled door: 2 x 2 tiles and the bolt hole in the middle."""
    tw, th = w / 2, h / 2
    return [tile(x, y, tw, th, detail), tile(x + tw, y, tw, th, detail),
            tile(x, y + th, tw, th, detail), tile(x + tw, y + th, tw, th, detail),
            rect(x, y, w, h, stroke=P.ink, sw=3 if detail else 2.5)]


def frame(x, y, w, h, inset, sw=3):
    """The glazed green frame and the dark recess behind the door."""
    return [rect(x, y, w, h, r=inset * 0.3, fill=P.deep, stroke=P.ink, sw=sw),
            rect(x + inset * 0.25, y + inset * 0.25, w - inset * 0.5, h - inset * 0.5, r=inset * 0.2,
                 stroke="#5fa36d", sw=sw * 0.8),
            rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, fill="#1c3b2a", stroke=P.outline, sw=sw)]


def hexagon(cx, cy, r, **st):
    import math
    pts = [(cx + r * math.cos(math.radians(30 + 60 * i)), cy + r * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
    return poly(pts, **st)


def bolt(r):
    return [circle(0, 0, r * 1.25, fill=P.brass_dk, opacity=0.35),
            hexagon(0, 0, r, fill=P.brass, stroke=P.ink, sw=max(2, r / 8)),
            circle(0, 0, r * 0.62, fill=P.brass_lt, stroke=P.brass_dk, sw=max(1.5, r / 14)),
            hexagon(0, 0, r * 0.32, fill="#3b2c0c")]


def recess(x, y, w, h, d):
    """The box's inside: walls in perspective around a darker back."""
    return [poly([(x, y), (x + w, y), (x + w - d, y + d), (x + d, y + d)], fill="#27503a"),
            poly([(x, y + h), (x + w, y + h), (x + w - d, y + h - d), (x + d, y + h - d)], fill="#143022"),
            poly([(x, y), (x + d, y + d), (x + d, y + h - d), (x, y + h)], fill="#1f4430"),
            poly([(x + w, y), (x + w - d, y + d), (x + w - d, y + h - d), (x + w, y + h)], fill="#1f4430"),
            rect(x + d, y + d, w - 2 * d, h - 2 * d, fill="#17362a", stroke=P.outline, sw=2)]


def cushion(cx, cy, w, h):
    return [ellipse(cx, cy + h * 0.15, w / 2, h / 2, fill="#7b2d3b", stroke="#4a1622", sw=2.5),
            path(f"M{cx - w * 0.3},{cy} Q{cx},{cy - h * 0.4} {cx + w * 0.3},{cy}", stroke="#a34a5a", sw=3)]


def thumb():
    x, y, w, h = BOX
    closed = picture("level1/view1/s2_thumb_a1.svg", (x - 2, y - 2, w + 8, h + 8),
                     [shadow(x + w / 2 + 4, y + h + 2, w / 2, 5, 0.2), frame(x, y, w, h, 6, 2.5),
                      front(x + 6, y + 6, w - 12, h - 12, False),
                      group_at(bolt(6), x + w / 2, y + h / 2)])
    opened = picture("level1/view1/s2_thumb_a2.svg", (x - 20, y - 6, w + 26, h + 12),
                     [shadow(x + w / 2 + 4, y + h + 2, w / 2, 5, 0.2), frame(x, y, w, h, 6, 2.5),
                      cushion(x + w / 2, y + h / 2 + 10, 40, 16),
                      poly([(x + 6, y + 6), (x + 6, y + h - 6), (x - 14, y + h + 2), (x - 14, y - 2)],
                           fill=P.wood, stroke=P.wood_dk, sw=2.5)])
    return clip([pic(closed, frames=[1, 1], **at_stage(POS)),
                 pic(opened, frames=[2, 2], **at_stage(POS)),
                 inst("Item12_1", name="obj1_0", x=0, y=-2, scale=0.5, frames=[2, 2])],
                frames=2, labels={"a1": 1, "a2": 2})


def group_at(parts, x, y, scale=1, rot=0):
    from artkit.svg import group
    return group(parts, transform=f"translate({x},{y}) rotate({rot}) scale({scale})")


def inner():
    defs, back = stone_wall(420, seed=90)
    x, y, w, h = CBOX
    dx, dy, dw, dh = x + INSET, y + INSET, w - 2 * INSET, h - 2 * INSET
    bg = picture("level1/view1/s2_inner_bg.svg", (0, 0, 800, 480),
                 [back, shadow(x + w / 2 + 12, y + h + 8, w / 2 + 10, 14, 0.25),
                  rect(x + 10, y + 10, w, h, r=8, fill="#1b120a", opacity=0.18),
                  frame(x, y, w, h, INSET, 3),
                  recess(dx, dy, dw, dh, 22),
                  cushion(350, 262, 190, 70),
                  [rect(x + INSET + 4, y + INSET + 4, dw - 8, 10, fill="#000000", opacity=0.25)]], defs)
    door = picture("level1/view1/s2_door.svg", (0, -dh / 2 - 2, dw + 2, dh + 4), [front(0, -dh / 2, dw, dh)])
    door_open = picture("level1/view1/s2_door_open.svg", (-120, -dh / 2 - 22, 122, dh + 44),
                        [poly([(0, -dh / 2), (0, dh / 2), (-112, dh / 2 + 18), (-112, -dh / 2 - 18)],
                              fill=P.wood, stroke=P.wood_dk),
                         poly([(-12, -dh / 2 + 14), (-12, dh / 2 - 14), (-100, dh / 2 + 2), (-100, -dh / 2 - 2)],
                              stroke="#c48a52", sw=3),
                         rect(-6, -dh / 2 + 20, 10, 30, r=3, fill=P.brass, stroke=P.ink, sw=2),
                         rect(-6, dh / 2 - 50, 10, 30, r=3, fill=P.brass, stroke=P.ink, sw=2)])
    bolt_pic = picture("level1/view1/s2_bolt.svg", (-36, -36, 72, 72), bolt(26))
    hinges = picture("level1/view1/s2_hinges.svg", (dx - 8, dy, 16, dh),
                     [rect(dx - 6, dy + 20, 10, 30, r=3, fill=P.brass, stroke=P.ink, sw=2),
                      rect(dx - 6, dy + dh - 50, 10, 30, r=3, fill=P.brass, stroke=P.ink, sw=2)])
    last = 24
    return clip([
        pic(bg),
        inst("Item12_1", name="obj1_0", x=350, y=236, scale=1.6, frames="a3"),
        pic(door, x=dx, y=BOLT[1], frames=[1, 19], keys=[{"frame": 15, "scaleX": 1},
                                                         {"frame": 19, "scaleX": 0.05, "ease": "in"}]),
        pic(door_open, x=dx, y=BOLT[1], frames=[19, last], keys=[{"frame": 19, "scaleX": 0.08},
                                                                 {"frame": 23, "scaleX": 1, "ease": "out"}]),
        pic(hinges, frames=[1, 18]),
        pic(bolt_pic, x=BOLT[0], y=BOLT[1], frames=[1, 15],
            keys=[{"frame": 5, "rotation": 0}, {"frame": 12, "rotation": -200, "ease": "out"},
                  {"frame": 13, "scale": 1, "alpha": 1}, {"frame": 15, "scale": 1.6, "alpha": 0}]),
        inst("Item12_29", x=BOLT[0], y=BOLT[1], frames=[2, 15],
             keys=[{"frame": 2, "alpha": 0, "scale": 2.2, "rotation": 0},
                   {"frame": 5, "alpha": 1, "scale": 1.7, "ease": "out"},
                   {"frame": 12, "rotation": -200, "ease": "out"},
                   {"frame": 13, "alpha": 1, "scale": 1.7}, {"frame": 15, "alpha": 0, "scale": 2.1}]),
        area((284, 170, 132, 132), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb2": thumb(), "L12Inner2": inner()}
