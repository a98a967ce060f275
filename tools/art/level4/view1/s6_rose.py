"""Spot 6: the rose medallion under the dial, seven hexagonal tiles of a sun whose rays must all
point outwards (the swap puzzle of seven tiles: a ring of six round the sun). Whole, the
medallion swings open on a niche with a coil of rope (item 27)."""
import math

from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, d_poly, ellipse, group, path, poly, rect, shadow, translate
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 6
POS = (350, 330)
pictures = Folder("level4/view1")
R = 58                      # a tile's corner radius in the close-up (flat-topped hexagons)
D = math.sqrt(3) * R        # from the sun to a ring tile
CENTRE = (350, 214)
ANGLES = [-90, -30, 30, 90, 150, 210]   # places 1..6, clockwise from the top; 7 is the sun


def place(i):
    """Where place i stands, from the medallion's centre."""
    if i == 7:
        return (0.0, 0.0)
    a = math.radians(ANGLES[i - 1])
    return (D * math.cos(a), D * math.sin(a))


def hexagon(r):
    return [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(0, 360, 60)]


def inside(x, y, r):
    return abs(y) <= math.sqrt(3) / 2 * r and math.sqrt(3) * abs(x) + abs(y) <= math.sqrt(3) * r


def clipped_circle(radius, ox, oy, r, width, colour):
    """The part of the medallion's circle of `radius` that lies in the tile at (ox, oy), as
    strokes in the tile's own coordinates."""
    runs, run = [], []
    for k in range(721):
        a = math.radians(k / 2)
        x, y = radius * math.cos(a) - ox, radius * math.sin(a) - oy
        if inside(x, y, r - width / 2 - 2):
            run.append((x, y))
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return [path(d_poly(rn, closed=False), stroke=colour, sw=width) for rn in runs if len(rn) > 1]


def tile_picture(p):
    """Picture p: what the medallion shows at place p, drawn round the tile's centre."""
    ox, oy = place(p)
    fill = P.amber_lt if p % 2 or p == 7 else P.amber
    parts = [poly(hexagon(R), fill=fill, stroke=P.copper_dk, sw=4)]
    if p == 7:
        rays = [poly([(14 * math.cos(math.radians(a - 12)), 14 * math.sin(math.radians(a - 12))),
                      (46 * math.cos(math.radians(a)), 46 * math.sin(math.radians(a))),
                      (14 * math.cos(math.radians(a + 12)), 14 * math.sin(math.radians(a + 12)))],
                     fill=P.amber_dk, stroke=P.copper_dk, sw=2) for a in range(-90, 270, 30)]
        parts += [rays, circle(0, 0, 26, fill=P.brass, stroke=P.ink, sw=3),
                  circle(-9, -5, 3, fill=P.ink), circle(9, -5, 3, fill=P.ink),
                  path("M-10,8 Q0,16 10,8", stroke=P.ink, sw=3), circle(-14, 5, 4, fill=P.copper_lt, opacity=0.6),
                  circle(14, 5, 4, fill=P.copper_lt, opacity=0.6)]
    else:
        a = math.radians(ANGLES[p - 1])
        ux, uy = math.cos(a), math.sin(a)
        nx, ny = -uy, ux
        # the great ray, from the inner edge of the tile outwards
        tip, base = 44, -46
        parts.append(poly([(ux * base + nx * 18, uy * base + ny * 18), (ux * tip, uy * tip), (ux * base - nx * 18, uy * base - ny * 18)],
                          fill=P.copper, stroke=P.copper_dk, sw=2.5))
        parts.append(poly([(ux * base + nx * 7, uy * base + ny * 7), (ux * (tip - 16), uy * (tip - 16)), (ux * base - nx * 7, uy * base - ny * 7)],
                          fill=P.brass_lt))
    # the two rings of the medallion, wherever they cross this tile
    parts += clipped_circle(D, ox, oy, R, 6, P.copper_dk)
    parts += clipped_circle(D + 44, ox, oy, R, 9, P.copper)
    parts.append(poly(hexagon(R), stroke=P.ink, sw=3))
    return parts


def tile_path(p):
    return f"level4/view1/s6_tile{p}.svg"


def tiles_art(art):
    pics = [pictures.write(f"s6_tile{p}.svg", (-R - 3, -R - 3, 2 * R + 6, 2 * R + 6), tile_picture(p)) for p in range(1, 8)]
    s = 0.72 * R
    return {art.c.tile("6"): clip([pic(pics[p - 1], frames=[p, p], mouse=False) for p in range(1, 8)]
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
    stage = pictures.write("s6_stage.svg", (0, 0, 800, 480), [rect(0, 0, 800, 480, fill=P.night, opacity=0.35)])
    tiles = [inst(art.c.tile("6"), name=f"m{i}", x=cx + place(i)[0], y=cy + place(i)[1], frames="a2") for i in range(1, 8)]
    solved = medallion(swap.goal, 1, cx, cy, frames=[3, 14])
    door = [pic(tile_path(swap.goal[i - 1]), x=cx + place(i)[0], y=cy + place(i)[1], frames=[15, 18], mouse=False,
                keys=[key(15, alpha=1, scale=1), key(18, alpha=0, scale=0.6, ease="in")]) for i in range(1, 8)]
    last = 19
    return clip([
        pic(bg),
        pic(niche, frames=[15, last]),
        inst("Item3_27", name="obj27_0", x=cx, y=cy + 40, scale=2.0, frames="a4"),
        medallion(swap.start, 1, cx, cy, frames="a1"),
        area(cx - 150, cy - 140, 300, 280, name="ClickMc", frames="a1"),
        pic(stage, frames="a2"),
        tiles,
        solved, door,
        [flash(cx + place(i)[0], cy + place(i)[1], 4 + i, 9 + i, 0.8) for i in range(1, 8)],
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def build(art):
    symbols = tiles_art(art)
    symbols[art.c.thumb(SPOT)] = thumb(art)
    symbols[art.c.inner(SPOT)] = inner(art)
    return symbols
