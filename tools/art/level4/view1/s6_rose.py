"""Spot 6: the rose medallion under the dial, seven hexagonal tiles of a small copy of the great
dial above it: its amber panes, its hour blocks, its copper rim, its two hands as they stand (the
swap puzzle of seven tiles: a ring of six round the arbor). Each tile holds the piece of that one
picture that lies at its place, so the picture is whole, and matches the dial, in one arrangement
only. Whole, the medallion swings open on a niche with a coil of rope (item 27)."""
import math

from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, d_poly, ellipse, gear_path, group, path, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall, stones
from .v1_room import DIAL, HANDS, dial

SPOT = 6
POS = (350, 330)
pictures = Folder("level4/view1")
R = 58                      # a tile's corner radius in the close-up (flat-topped hexagons)
D = math.sqrt(3) * R        # from the arbor to a ring tile
CENTRE = (350, 214)
ANGLES = [-90, -30, 30, 90, 150, 210]   # places 1..6, clockwise from the top; 7 is the arbor
FACE = 110                  # the copied dial's radius, inside the rim
FAR = 0.46                  # the medallion's size in the first, farther look at the wall
FAR_Y = 288                 # and its centre there, under the whole dial
FAR_DIAL = (350, 128, 0.6)  # the dial's centre and size in that look


def place(i):
    """Where place i stands, from the medallion's centre."""
    if i == 7:
        return (0.0, 0.0)
    a = math.radians(ANGLES[i - 1])
    return (D * math.cos(a), D * math.sin(a))


def hexagon(r):
    return [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(0, 360, 60)]


def ring_points(r, n=180, a0=0.0, a1=360.0):
    return [(r * math.cos(math.radians(a0 + (a1 - a0) * k / n)), r * math.sin(math.radians(a0 + (a1 - a0) * k / n)))
            for k in range(n + 1)]


def bar(x0, y0, x1, y1, w):
    """A straight bar of width w from (x0, y0) to (x1, y1), as a polygon."""
    ln = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / ln * w / 2, (x1 - x0) / ln * w / 2
    return [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]


def face():
    """The whole picture, round the medallion's centre: ("fill", points, style) and
    ("line", points, style) in drawing order. It copies the dial of the wall above."""
    out = [("fill", ring_points(FACE + 16), dict(fill=P.copper)),
           ("fill", ring_points(FACE + 5), dict(fill=P.copper_dk)),
           ("fill", ring_points(FACE), dict(fill=P.amber_lt))]
    for k in range(1, 12, 2):
        out.append(("fill", [(0, 0)] + ring_points(FACE, 12, k * 30 - 90, k * 30 - 60), dict(fill=P.amber, opacity=0.6)))
    out.append(("line", ring_points(FACE * 0.58), dict(stroke=P.copper_dk, sw=4)))
    for a in range(0, 360, 30):
        ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
        out.append(("line", [(ux * FACE * t / 20, uy * FACE * t / 20) for t in range(21)], dict(stroke=P.copper_dk, sw=4)))
        out.append(("fill", bar(ux * (FACE - 6), uy * (FACE - 6), ux * (FACE - 30), uy * (FACE - 30), 12),
                    dict(fill=P.iron_dk, stroke=P.ink, sw=1.5)))
    for hx, hy, w in HANDS:
        out.append(("fill", bar(0, 0, FACE * hx, FACE * hy, w + 3), dict(fill=P.iron_dk, stroke=P.ink, sw=2)))
    out.append(("line", ring_points(FACE), dict(stroke=P.ink, sw=4)))
    out.append(("line", ring_points(FACE + 16), dict(stroke=P.ink, sw=4)))
    # the glint on the glass, high on the left as on the dial
    out.append(("line", [(-FACE * 0.7 + FACE * 0.5 * t / 16, -FACE * 0.35 - FACE * 0.47 * math.sin(math.pi / 2 * t / 16))
                         for t in range(17)], dict(stroke="#ffffff", sw=6, opacity=0.45)))
    return out


def inside(pt, r):
    x, y = pt
    return abs(y) <= math.sqrt(3) / 2 * r and math.sqrt(3) * abs(x) + abs(y) <= math.sqrt(3) * r


def clip_polygon(points, r):
    """The part of a polygon inside the tile's hexagon (convex, so one pass per edge)."""
    hexa = hexagon(r)
    out = points
    for i in range(6):
        (ax, ay), (bx, by) = hexa[i], hexa[(i + 1) % 6]

        def side(p):
            return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)

        src, out = out, []
        for j, cur in enumerate(src):
            prev = src[j - 1]
            sc, sp = side(cur), side(prev)
            if sc >= 0:
                if sp < 0:
                    t = sp / (sp - sc)
                    out.append((prev[0] + t * (cur[0] - prev[0]), prev[1] + t * (cur[1] - prev[1])))
                out.append(cur)
            elif sp >= 0:
                t = sp / (sp - sc)
                out.append((prev[0] + t * (cur[0] - prev[0]), prev[1] + t * (cur[1] - prev[1])))
        if not out:
            return []
    return out


def clip_line(points, r):
    """The runs of a polyline that lie inside the tile's hexagon."""
    runs, run = [], []
    for p in points:
        if inside(p, r):
            run.append(p)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return [rn for rn in runs if len(rn) > 1]


def tile_picture(p):
    """Picture p: the piece of the medallion at place p, in the tile's own coordinates."""
    ox, oy = place(p)
    parts = [poly(hexagon(R), fill=P.stone_dk)]
    for kind, points, st in face():
        moved = [(x - ox, y - oy) for x, y in points]
        if kind == "fill":
            cut = clip_polygon(moved, R)
            if len(cut) > 2:
                parts.append(poly(cut, **st))
        else:
            parts += [path(d_poly(rn, closed=False), **st) for rn in clip_line(moved, R - 1)]
    if p == 7:
        parts += [path(gear_path(0, 0, 30, 23, 14), fill=P.brass, stroke=P.ink),
                  circle(0, 0, 15, fill=P.copper, stroke=P.ink), circle(0, 0, 6, fill=P.iron_dk)]
    parts.append(poly(hexagon(R), stroke=P.ink, sw=3))
    return parts


def tile_path(p):
    return f"level4/view1/s6_tile{p}.svg"


def tiles_art(art):
    goal = art.scene.swaps["6"].goal
    for p in range(1, 8):
        pictures.write(f"s6_tile{p}.svg", (-R - 3, -R - 3, 2 * R + 6, 2 * R + 6), tile_picture(goal.index(p) + 1))
    s = 0.72 * R
    return {art.c.tile("6"): clip([pic(tile_path(p), frames=[p, p], mouse=False) for p in range(1, 8)]
                                  + [area(-s, -s, 2 * s, 2 * s)], frames=7)}


def medallion(pics_of, scale=1.0, ox=0, oy=0, frames=None, keys=None):
    """The seven tiles at their places, place i showing picture pics_of[i - 1]."""
    out = []
    for i in range(1, 8):
        x, y = place(i)
        out.append(pic(tile_path(pics_of[i - 1]), x=ox + x * scale, y=oy + y * scale, scale=scale, frames=frames,
                       mouse=False, keys=keys))
    return out


def thumb(art):
    start = art.scene.swaps["6"].start
    x, y = POS
    s = 0.26
    empty = pictures.write("s6_thumb_niche.svg", (x - 44, y - 40, 88, 80),
                           [poly([(x + px * s, y + py * s) for px, py in hexagon(2.6 * R)], fill="#24160b", stroke=P.ink, sw=2.5),
                            ellipse(x, y + 14, 28, 8, fill="#3a2614")])
    return clip([medallion(start, s, 0, 0, frames=[1, 1]), area(-44, -40, 88, 80),
                 pic(empty, frames=[2, 2], **at_stage(POS)),
                 inst("Item3_27", name="obj27_0", x=0, y=4, scale=0.5, frames=[2, 2])],
                frames=2, labels={"a1": 1, "a2": 2})


def far_look():
    """The first look at the spot, from a step back: the great dial whole, and the medallion
    small in its stone frame below it, so that the one is seen to copy the other."""
    cx = CENTRE[0]
    fy = FAR_Y
    dx, dy, big = FAR_DIAL
    r = DIAL[2]
    wall = [stones(0, 0, 800, 430, course=56, block=170, seed=7),
            rect(0, 430, 800, 50, fill=P.oak), rect(0, 424, 800, 8, fill=P.stone_dk, stroke=P.iron_dk, sw=2.5)]
    frame = [shadow(cx, fy + 8, 190 * FAR, 176 * FAR, 0.3),
             poly([(cx + px * FAR, fy + py * FAR) for px, py in hexagon(D + R + 18)], fill=P.stone_dk, stroke=P.ink, sw=4),
             poly([(cx + px * FAR, fy + py * FAR) for px, py in hexagon(D + R + 4)], fill="#24160b")]
    return pictures.write("s6_far.svg", (0, 0, 800, 480),
                          [wall, group(dial(0, 0, r), transform=f"translate({dx},{dy}) scale({big})"), frame])



def inner(art):
    swap = art.scene.swaps["6"]
    cx, cy = CENTRE
    defs, back = closeup_wall("s6", floor_y=430, seed=7)
    frame = [shadow(cx, cy + 8, 190, 176, 0.3),
             poly([(cx + px, cy + py) for px, py in hexagon(D + R + 18)], fill=P.stone_dk, stroke=P.ink, sw=4),
             poly([(cx + px, cy + py) for px, py in hexagon(D + R + 4)], fill="#24160b")]
    bg = pictures.write("s6_inner_bg.svg", (0, 0, 800, 480), [back, frame], defs)
    niche = pictures.write("s6_niche.svg", (0, 0, 800, 480),
                           [ellipse(cx, cy + 70, 120, 26, fill="#3a2614"), path(f"M{cx - 140},{cy - 40} Q{cx},{cy - 120} {cx + 140},{cy - 40}",
                                                                                 stroke="#3a2614", sw=10)])
    tiles = [inst(art.c.tile("6"), name=f"m{i}", x=cx + place(i)[0], y=cy + place(i)[1], frames="a2") for i in range(1, 8)]
    solved = medallion(swap.goal, 1, cx, cy, frames=[3, 14])
    door = [pic(tile_path(swap.goal[i - 1]), x=cx + place(i)[0], y=cy + place(i)[1], frames=[15, 18], mouse=False,
                keys=[key(15, alpha=1, scale=1), key(18, alpha=0, scale=0.6, ease="in")]) for i in range(1, 8)]
    last = 19
    far = (D + R + 18) * FAR
    return clip([
        pic(far_look(), frames="a1"),
        pic(bg, frames=[2, last]),
        pic(niche, frames=[15, last]),
        inst("Item3_27", name="obj27_0", x=cx, y=cy + 40, scale=2.0, frames="a4"),
        medallion(swap.start, FAR, cx, FAR_Y, frames="a1"),
        area(cx - far, FAR_Y - far, 2 * far, 2 * far, name="ClickMc", frames="a1"),
        tiles,
        solved, door,
        [flash(cx + place(i)[0], cy + place(i)[1], 4 + i, 9 + i, 0.8) for i in range(1, 8)],
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def build(art):
    symbols = tiles_art(art)
    symbols[art.c.thumb(SPOT)] = thumb(art)
    symbols[art.c.inner(SPOT)] = inner(art)
    return symbols
