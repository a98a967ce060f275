"""Scenery that the seed wall, the garden door and their close-ups share: the glazed wall with
its iron bars and the garden behind, the terracotta skirting, the tiled floor, a plank wall,
and the ferns that frame a picture."""
from art.shell.room_conservatory import frond
from art.shell.room_kit import floor_tiles
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import line, path, poly, rect

TILE_A, TILE_B, TILE_LINE = P.cream, "#e6b58f", "#c99a77"


def glass_wall(bottom, x0=0, x1=800, bars=100, rows=(120, 230)):
    """Panes from the top to `bottom`, a soft garden behind them and light falling through."""
    h = bottom
    parts = [rect(x0, 0, x1 - x0, h, fill=P.glass)]
    parts += [path(f"M{x0},{h - 80} Q{x0 + 70},{h - 140} {x0 + 140},{h - 100} Q{x0 + 210},{h - 150} "
                   f"{x0 + 290},{h - 104} Q{x0 + 380},{h - 146} {x0 + 460},{h - 102} Q{x0 + 540},{h - 150} "
                   f"{x0 + 620},{h - 104} Q{x0 + 710},{h - 144} {x1},{h - 108} L{x1},{h} L{x0},{h} Z",
                   fill="#b5dfb9"),
              path(f"M{x0},{h - 40} Q{x0 + 90},{h - 78} {x0 + 180},{h - 48} Q{x0 + 280},{h - 82} {x0 + 380},{h - 50} "
                   f"Q{x0 + 480},{h - 80} {x0 + 580},{h - 48} Q{x0 + 690},{h - 78} {x1},{h - 50} L{x1},{h} L{x0},{h} Z",
                   fill="#9fd1a2")]
    for x, w in ((x0 + 40, 40), (x0 + 230, 60), (x0 + 500, 50), (x0 + 700, 44)):
        parts.append(poly([(x, h - 10), (x + w / 2, h - 10 - w * 2.2), (x + w, h - 10)], fill="#8fc795"))
    parts += [poly([(x0 + 110, 0), (x0 + 190, 0), (x0 + 50, h), (x0 - 30, h)], fill="#ffffff", opacity=0.22),
              poly([(x0 + 480, 0), (x0 + 530, 0), (x0 + 430, h), (x0 + 380, h)], fill="#ffffff", opacity=0.18)]
    for x in range(x0, x1 + 1, bars):
        parts.append(line(x, 0, x, h, stroke=P.iron, sw=6))
    for y in rows:
        parts.append(line(x0, y, x1, y, stroke=P.iron, sw=5))
    return parts


def skirting(top, h=30):
    return [rect(-4, top, 808, h, fill=P.terra, stroke=P.terra_dk),
            [line(x, top, x, top + h, stroke=P.terra_dk, sw=2) for x in range(40, 800, 80)]]


def floor(top, vp_x=350, vp_y=150):
    rows = [top, top + 18, top + 42, top + 74, top + 114, 480]
    rows = [r for r in rows if r < 480] + [480]
    return floor_tiles(top, vp_x, vp_y, rows, [TILE_A, TILE_B], stroke=TILE_LINE)


def plank_wall(x0, y0, x1, y1, plank=34, fill=P.wood_lt, seam=P.wood):
    """Vertical boards of the potting wall, with a capping rail on top."""
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=fill, stroke=P.wood_dk)]
    x = x0 + plank
    while x < x1 - 4:
        parts.append(line(x, y0 + 3, x, y1 - 3, stroke=seam, sw=2.5))
        x += plank
    for i, xx in enumerate(range(x0 + 12, x1 - 8, plank)):
        for yy in (y0 + 20, y1 - 20):
            parts.append(path(f"M{xx},{yy} l0,0", stroke=P.wood_dk, sw=4))
        if i % 3 == 1:  # a knot here and there
            parts.append(path(f"M{xx + 5},{y0 + 90 + (i * 37) % 120} q6,-5 12,0 q-6,5 -12,0 Z", fill=seam))
    parts.append(rect(x0 - 10, y0 - 12, x1 - x0 + 20, 16, r=3, fill=P.wood, stroke=P.wood_dk))
    return parts


def ferns_left(bottom=480):
    return [frond(-10, bottom, 150, -55, P.deep, 0.3), frond(-10, bottom - 10, 120, -25, P.leaf, 0.3)]


def ferns_right(bottom=480):
    return [frond(810, bottom, 150, -125, P.deep, 0.3), frond(810, bottom - 10, 120, -155, P.leaf, 0.3)]


def vignette():
    """The close-ups' dark frame, which puts the object forward."""
    return [path("M0,0 L800,0 L800,480 L0,480 Z M40,60 Q350,20 660,60 Q720,240 660,440 Q350,470 40,440 "
                 "Q-20,240 40,60 Z", fill=P.ink, opacity=0.18)]


def leafy_corner(x, y, flip=1, scale=1.0):
    """A spray of leaves growing in from a picture's edge."""
    a = 0 if flip > 0 else 180
    return [frond(x, y, 110 * scale, a - 60 * flip, P.deep, 0.34), frond(x, y, 95 * scale, a - 30 * flip, P.leaf, 0.34),
            frond(x, y, 80 * scale, a - 5 * flip, P.fresh, 0.36)]


OUTLINE_GREEN = P.outline
