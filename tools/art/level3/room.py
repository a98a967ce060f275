"""The observatory's shared pieces: the dome wall, the gallery rail, the panelled lower wall and
the floor of the five views, the backdrops of the close-ups, and the small fittings (screws,
brass plates, lock windows) that many spots use.

Objects are drawn once, at close-up size about their own origin, and shrunk for the thumbnails
with `small()`, so that a thumbnail is the same object the close-up shows."""
import math
import random

from artkit.palette import OBSERVATORY_LOCKS as LOCKS
from artkit.palette import OBSERVATORY_ROOM as P
from artkit.svg import (circle, ellipse, group, lin_grad, line, path, poly, rad_grad, rect, scaled, shadow, star,
                        star_points)

RAIL = 256      # the gold rail between the dome and the panelled wall
FLOOR = 372     # where the wall meets the floor
SW = 3


def small(parts, s, x=0, y=0):
    """Close-up parts shrunk to thumbnail size about their origin, outlines kept readable."""
    return scaled(parts, s, x, y, keep=0.75)


def lock_colours(lock_id):
    return LOCKS[str(lock_id)]


# ---------------------------------------------------------------- the views


def dome(seed=0, slits=(350,)):
    """The dome's inner wall down to the rail: dusk panels between violet ribs, star slits."""
    rnd = random.Random(seed)
    parts = [rect(0, 0, 800, RAIL + 4, fill=P.dusk)]
    for i, x in enumerate(range(-60, 860, 140)):
        parts.append(path(f"M{x},{RAIL} Q{x + 10},{RAIL * 0.5} {x + 40},0", stroke=P.dusk_dk, sw=14))
        parts.append(path(f"M{x + 4},{RAIL} Q{x + 14},{RAIL * 0.5} {x + 44},0", stroke=P.violet, sw=5))
    for cx in slits:
        w = 96
        parts += [path(f"M{cx - w / 2},{RAIL} L{cx - w / 2},0 L{cx + w / 2},0 L{cx + w / 2},{RAIL} Z",
                       fill=P.midnight, stroke=P.outline),
                  [circle(cx - w / 2 + 8 + rnd.random() * (w - 16), 8 + rnd.random() * (RAIL - 30), 1.2 + rnd.random() * 1.4,
                          fill=P.parchment, opacity=0.6 + rnd.random() * 0.4) for _ in range(16)],
                  star(cx - 14 + rnd.random() * 28, 40 + rnd.random() * 120, 7, fill=P.star, stroke=P.gold_dk, sw=1.5),
                  path(f"M{cx - w / 2 - 6},0 L{cx - w / 2 - 6},{RAIL} M{cx + w / 2 + 6},0 L{cx + w / 2 + 6},{RAIL}",
                       stroke=P.gold_dk, sw=7),
                  path(f"M{cx - w / 2 - 6},0 L{cx - w / 2 - 6},{RAIL} M{cx + w / 2 + 6},0 L{cx + w / 2 + 6},{RAIL}",
                       stroke=P.gold, sw=3)]
    return parts


def rail():
    return [rect(-4, RAIL, 808, 12, fill=P.gold, stroke=P.gold_dk, sw=SW),
            line(0, RAIL + 3, 800, RAIL + 3, stroke=P.gold_lt, sw=2),
            [circle(x, RAIL + 6, 2.4, fill=P.gold_dk) for x in range(30, 800, 70)]]


def lower_wall():
    parts = [rect(0, RAIL + 12, 800, FLOOR - RAIL - 12, fill=P.violet)]
    for x in range(10, 800, 104):
        parts.append(rect(x, RAIL + 26, 88, FLOOR - RAIL - 44, r=6, stroke=P.violet_lt, sw=3))
        parts.append(rect(x + 4, RAIL + 30, 80, FLOOR - RAIL - 52, r=4, fill=P.violet_dk, opacity=0.25))
    parts += [rect(-4, FLOOR - 10, 808, 12, fill=P.violet_dk, stroke=P.outline, sw=SW)]
    return parts


def floor(cx=350):
    """Dark boards to the front, a gold ring of the dome's floor inlay."""
    parts = [rect(0, FLOOR, 800, 480 - FLOOR, fill="#33265a")]
    for i, x in enumerate(range(-400, 1200, 70)):
        parts.append(line(cx + (x - cx) * 0.35, FLOOR, x, 480, stroke=P.violet_dk, sw=2.5))
    parts += [ellipse(cx, 452, 330, 46, stroke=P.gold_dk, sw=4),
              ellipse(cx, 452, 300, 38, stroke=P.gold, sw=2.5, opacity=0.8),
              [line(cx + 300 * math.cos(math.radians(a)), 452 + 38 * math.sin(math.radians(a)),
                    cx + 330 * math.cos(math.radians(a)), 452 + 46 * math.sin(math.radians(a)), stroke=P.gold_dk, sw=3)
               for a in range(180, 361, 20)],
              line(0, FLOOR, 800, FLOOR, stroke=P.outline, sw=SW)]
    return parts


def room_shade():
    """Gentle dark at the floor's front and the dome's top."""
    defs = [lin_grad("l3Top", [(0, "#000000", 0.35), (100, "#000000", 0)]),
            lin_grad("l3Front", [(0, "#000000", 0), (100, "#000000", 0.35)])]
    parts = [rect(0, 0, 800, 120, fill="url(#l3Top)"), rect(0, 420, 800, 60, fill="url(#l3Front)")]
    return defs, parts


def view_backdrop(seed, slits=(350,)):
    defs, shade = room_shade()
    return defs, [dome(seed, slits), rail(), lower_wall(), floor(), shade]


# ---------------------------------------------------------------- the close-ups


def closeup_wall(floor_y=400, seed=0, rail_y=70):
    """The panelled wall seen near, with the gold rail high up and a strip of floor."""
    defs = [rad_grad("l3Vig", [(55, "#000000", 0), (100, "#000000", 0.45)])]
    parts = [rect(0, 0, 800, floor_y, fill=P.violet)]
    for x in range(-60 + seed % 60, 860, 230):
        parts.append(rect(x, rail_y + 30, 200, floor_y - rail_y - 60, r=10, stroke=P.violet_lt, sw=5))
        parts.append(rect(x + 8, rail_y + 38, 184, floor_y - rail_y - 76, r=8, fill=P.violet_dk, opacity=0.25))
    parts += [rect(0, 0, 800, rail_y, fill=P.dusk),
              rect(-4, rail_y, 808, 20, fill=P.gold, stroke=P.gold_dk, sw=SW),
              line(0, rail_y + 5, 800, rail_y + 5, stroke=P.gold_lt, sw=3),
              rect(-4, floor_y - 12, 808, 18, fill=P.violet_dk, stroke=P.outline, sw=SW),
              rect(0, floor_y + 6, 800, 480 - floor_y, fill="#33265a"),
              [line(350 + (x - 350) * 0.5, floor_y + 6, x, 480, stroke=P.violet_dk, sw=3) for x in range(-300, 1100, 110)],
              rect(0, 0, 800, 480, fill="url(#l3Vig)")]
    return defs, parts


def closeup_dome(seed=0):
    """The dome's wall seen near: ribs, a star slit."""
    defs = [rad_grad("l3VigD", [(55, "#000000", 0), (100, "#000000", 0.45)])]
    rnd = random.Random(seed)
    parts = [rect(0, 0, 800, 480, fill=P.dusk)]
    for x in range(-100, 900, 260):
        parts.append(path(f"M{x},480 Q{x + 30},240 {x + 110},0", stroke=P.dusk_dk, sw=30))
        parts.append(path(f"M{x + 8},480 Q{x + 38},240 {x + 118},0", stroke=P.violet, sw=10))
    parts += [[circle(rnd.random() * 800, rnd.random() * 480, 1 + rnd.random() * 1.5, fill=P.lilac, opacity=0.25)
               for _ in range(30)],
              rect(0, 0, 800, 480, fill="url(#l3VigD)")]
    return defs, parts


def desk_top(y=330, colour=None):
    """A mahogany table top seen near, from y down."""
    c = colour or P.wood
    return [rect(-10, y, 820, 480 - y + 10, fill=c, stroke=P.wood_dk, sw=SW),
            rect(-10, y, 820, 14, fill=P.wood_lt, stroke=P.wood_dk, sw=SW),
            [path(f"M{x},{y + 40} q60,-8 120,0", stroke=P.wood_dk, sw=2.5, opacity=0.6) for x in range(20, 800, 190)],
            [path(f"M{x + 80},{y + 90} q50,6 100,0", stroke=P.wood_dk, sw=2.5, opacity=0.5) for x in range(0, 800, 210)]]


def dim(opacity=0.55):
    return rect(0, 0, 800, 480, fill=P.midnight, opacity=opacity)


# ---------------------------------------------------------------- fittings


def screw(cx, cy, r=6, turn=30, fill=None):
    a = math.radians(turn)
    dx, dy = r * 0.7 * math.cos(a), r * 0.7 * math.sin(a)
    return [circle(cx, cy, r, fill=fill or P.gold, stroke=P.gold_dk, sw=2),
            line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=P.gold_dk, sw=2)]


def plate(x, y, w, h, r=10, fill=None, dark=None, screws=True):
    """A brass plate with screws in its corners."""
    fill, dark = fill or P.gold, dark or P.gold_dk
    parts = [rect(x, y + 4, w, h, r=r, fill=dark, opacity=0.6),
             rect(x, y, w, h, r=r, fill=fill, stroke=dark, sw=SW),
             path(f"M{x + r},{y + 6} L{x + w * 0.6},{y + 6}", stroke=P.gold_lt, sw=3, opacity=0.8)]
    if screws:
        parts += [screw(sx, sy, 5) for sx in (x + 12, x + w - 12) for sy in (y + 12, y + h - 12)]
    return parts


def window_row(cx, cy, n, step, w, h, lock_id, r=8):
    """The dark windows the wheels of a lock sit in, on a band of the lock's colour."""
    col, light, dark = lock_colours(lock_id)
    x0 = cx - step * (n - 1) / 2
    band = rect(x0 - w / 2 - 14, cy - h / 2 - 12, step * (n - 1) + w + 28, h + 24, r=r + 6, fill=col, stroke=dark, sw=SW)
    return [band,
            path(f"M{x0 - w / 2},{cy - h / 2 - 6} L{x0 + step * (n - 1) * 0.6},{cy - h / 2 - 6}", stroke=light, sw=3),
            [rect(x0 + i * step - w / 2, cy - h / 2, w, h, r=r, fill="#120f26", stroke=dark, sw=2.5) for i in range(n)]]


def wheel_places(cx, n, step):
    x0 = cx - step * (n - 1) / 2
    return [x0 + i * step for i in range(n)]


def badge(cx, cy, r, lock_id, parts=()):
    """A round badge in the lock's colour: what marks a lock and its clue as a pair."""
    col, light, dark = lock_colours(lock_id)
    return [circle(cx, cy + 2, r, fill=dark), circle(cx, cy, r, fill=col, stroke=dark, sw=SW),
            circle(cx, cy, r - 5, stroke=light, sw=2), list(parts)]


def keyhole(cx, cy, s=1, fill="#120f26"):
    return [circle(cx, cy - 6 * s, 7 * s, fill=fill),
            poly([(cx - 4 * s, cy - 4 * s), (cx + 4 * s, cy - 4 * s), (cx + 6 * s, cy + 14 * s), (cx - 6 * s, cy + 14 * s)],
                 fill=fill)]


def glow(cx, cy, r, colour=None, opacity=0.35):
    c = colour or P.star
    return [circle(cx, cy, r, fill=c, opacity=opacity * 0.5), circle(cx, cy, r * 0.66, fill=c, opacity=opacity * 0.7),
            circle(cx, cy, r * 0.36, fill=c, opacity=opacity)]


def sparkle(cx, cy, r, fill=None):
    return poly(star_points(cx, cy, r, r * 0.28, n=4, turn=-90), fill=fill or P.star, stroke=P.gold_dk, sw=1.2)


__all__ = ["P", "LOCKS", "RAIL", "FLOOR", "small", "lock_colours", "dome", "rail", "lower_wall", "floor", "view_backdrop",
           "closeup_wall", "closeup_dome", "desk_top", "dim", "screw", "plate", "window_row", "wheel_places", "badge",
           "keyhole", "glow", "sparkle", "group", "shadow", "ellipse", "circle", "rect", "path", "poly", "line", "star"]
