"""Spot 10: a rusty iron hatch low in the brick wall, its hinges rusted solid. The oil can
(item 18) drips on the hinges, the hatch creaks open on the right half of the sun medallion (item 7)."""
from artkit.contract import thumb_clip
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, path, picture, poly, rect, shadow
from artkit.symbols import area, clip, inst, pic

from .closeups import brick_wall

SPOT = 10
POS = (380, 318)
VIEW_BOX = (342, 292, 76, 52)
HATCH = (212, 140, 276, 200)     # the door in the close-up
IRON_RUST = "#5d6b63"


def hatch_door(x, y, w, h, s):
    sw = max(2, 3 * min(1, s * 2))
    parts = [rect(x, y, w, h, r=10 * s, fill=IRON_RUST, stroke=P.ink, sw=sw),
             rect(x + 14 * s, y + 14 * s, w - 28 * s, h - 28 * s, r=6 * s, stroke="#46524b", sw=max(1.5, 3 * s)),
             # rust blooms and streaks
             ellipse(x + w * 0.7, y + h * 0.3, 30 * s, 18 * s, fill=P.rust, opacity=0.85),
             ellipse(x + w * 0.25, y + h * 0.72, 24 * s, 14 * s, fill=P.rust, opacity=0.8),
             ellipse(x + w * 0.55, y + h * 0.82, 14 * s, 9 * s, fill="#b8643a", opacity=0.8),
             path(f"M{x + w * 0.7},{y + h * 0.4} Q{x + w * 0.72},{y + h * 0.6} {x + w * 0.69},{y + h}", stroke=P.rust,
                  sw=max(2, 5 * s), opacity=0.7),
             [circle(x + px * w, y + py * h, 5 * s, fill="#7d8a82", stroke=P.ink, sw=max(1, 2 * s))
              for px, py in ((0.08, 0.1), (0.92, 0.1), (0.08, 0.9), (0.92, 0.9))],
             # the handle
             rect(x + w - 46 * s, y + h / 2 - 26 * s, 16 * s, 52 * s, r=8 * s, fill="#46524b", stroke=P.ink, sw=sw)]
    for hy in (0.18, 0.62):
        parts += [rect(x - 12 * s, y + h * hy, 64 * s, 30 * s, r=6 * s, fill="#6b4a36", stroke=P.ink, sw=sw),
                  circle(x + 2 * s, y + h * hy + 15 * s, 7 * s, fill=P.rust, stroke=P.ink, sw=max(1, 2 * s)),
                  ellipse(x + 30 * s, y + h * hy + 22 * s, 16 * s, 6 * s, fill="#c47a48", opacity=0.8)]
    return parts


def opening(x, y, w, h, s):
    sw = max(2, 3 * min(1, s * 2))
    return [rect(x - 12 * s, y - 12 * s, w + 24 * s, h + 24 * s, r=14 * s, fill="#46524b", stroke=P.ink, sw=sw),
            rect(x, y, w, h, r=8 * s, fill="#1c1410", stroke=P.ink, sw=sw),
            poly([(x + 8 * s, y + 8 * s), (x + w - 8 * s, y + 8 * s), (x + w - 30 * s, y + 30 * s), (x + 30 * s, y + 30 * s)],
                 fill="#3a2418"),
            rect(x + 30 * s, y + h - 44 * s, w - 60 * s, 36 * s, fill="#2a1a12")]


def thumb():
    x, y, w, h = VIEW_BOX
    s = w / HATCH[2]
    closed = picture("level1/view2/s10_thumb_a1.svg", (x - 8, y - 6, w + 14, h + 16),
                     [opening(x, y, w, h, s), hatch_door(x, y, w, h, s),
                      path(f"M{x + w * 0.7},{y + h} Q{x + w * 0.72},{y + h + 6} {x + w * 0.7},{y + h + 9}", stroke=P.rust,
                           sw=2.5, opacity=0.7)])
    opened = picture("level1/view2/s10_thumb_a2.svg", (x - 22, y - 8, w + 28, h + 18),
                     [opening(x, y, w, h, s),
                      poly([(x, y), (x - 18, y - 4), (x - 18, y + h + 4), (x, y + h)], fill="#46524b", stroke=P.ink, sw=2)])
    return thumb_clip(POS, closed, opened, inst("Item12_7", name="obj7_0", x=0, y=4, scale=0.36, frames=[2, 2]))


def inner():
    defs, back = brick_wall(430, seed=4)
    x, y, w, h = HATCH
    bg = picture("level1/view2/s10_inner_bg.svg", (0, 0, 800, 480),
                 [back, shadow(x + w / 2 + 8, y + h + 24, w / 2 + 20, 10, 0.25), opening(x, y, w, h, 1),
                  [circle(x + 2, y + h * hy + 15, 8, fill=P.rust, stroke=P.ink, sw=2) for hy in (0.18, 0.62)],
                  path(f"M{x + w * 0.7},{y + h + 12} Q{x + w * 0.73},{y + h + 40} {x + w * 0.69},{y + h + 70}", stroke=P.rust,
                       sw=6, opacity=0.6)], defs)
    door = picture("level1/view2/s10_door.svg", (-16, -h / 2 - 4, w + 20, h + 8), [hatch_door(0, -h / 2, w, h, 1)])
    door_open = picture("level1/view2/s10_door_open.svg", (-96, -h / 2 - 24, 98, h + 48),
                        [poly([(0, -h / 2), (0, h / 2), (-90, h / 2 + 20), (-90, -h / 2 - 20)], fill="#46524b", stroke=P.ink),
                         poly([(-14, -h / 2 + 18), (-14, h / 2 - 18), (-76, h / 2 + 4), (-76, -h / 2 - 4)],
                              stroke="#36403a", sw=3),
                         ellipse(-50, 10, 18, 30, fill=P.rust, opacity=0.7)])
    drop = picture("level1/view2/s10_drop.svg", (-7, -10, 14, 20), [path("M0,-9 Q7,2 0,8 Q-7,2 0,-9 Z", fill="#3d2a10", stroke=P.ink, sw=1.5)])
    flakes = picture("level1/view2/s10_flakes.svg", (-30, -20, 60, 40),
                     [poly([(x0, y0), (x0 + 6, y0 + 2), (x0 + 3, y0 + 7)], fill=P.rust) for x0, y0 in
                      ((-24, -10), (-8, 4), (10, -12), (18, 8), (-16, 12))])
    hinge_y = [y + h * 0.18 + 15, y + h * 0.62 + 15]
    last = 24
    children = [pic(bg),
                inst("Item12_7", name="obj7_0", x=x + w / 2, y=y + h / 2 + 10, scale=1.6, frames="a3"),
                pic(door, x=x, y=y + h / 2, frames=[1, 20],
                    keys=[{"frame": 14, "x": x, "scaleX": 1}, {"frame": 15, "x": x + 3}, {"frame": 16, "x": x},
                          {"frame": 20, "scaleX": 0.05, "ease": "in"}]),
                pic(door_open, x=x, y=y + h / 2, frames=[20, last], keys=[{"frame": 20, "scaleX": 0.1},
                                                                          {"frame": 23, "scaleX": 1, "ease": "out"}]),
                inst("Item12_18", x=x + 60, y=y - 40, frames=[2, 16], scale=1.6,
                     keys=[{"frame": 2, "alpha": 0, "rotation": 0, "x": x + 110, "y": y - 70},
                           {"frame": 5, "alpha": 1, "rotation": -35, "x": x + 60, "y": y - 40, "ease": "out"},
                           {"frame": 10, "y": y + 60}, {"frame": 14, "alpha": 1}, {"frame": 16, "alpha": 0}])]
    for i, (f0, hy) in enumerate(((5, hinge_y[0]), (10, hinge_y[1]))):
        children.append(pic(drop, x=x + 14, y=hy - 50, frames=[f0, f0 + 4],
                            keys=[{"frame": f0, "y": hy - 50, "alpha": 1}, {"frame": f0 + 4, "y": hy, "alpha": 0.3, "ease": "in"}]))
    children += [pic(flakes, x=x + 10, y=hinge_y[1] + 20, frames=[14, 20],
                     keys=[{"frame": 14, "alpha": 1}, {"frame": 20, "y": hinge_y[1] + 90, "alpha": 0, "ease": "in"}]),
                 area((x - 20, y, 240, h), name="hitMc", frames="a1")]
    return clip(children, frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb10": thumb(), "L12Inner10": inner()}
