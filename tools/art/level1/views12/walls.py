"""The pieces the fountain wall and the potting wall are built from (glass, stone, brick, floor,
plants), for the views and for the close-ups, which show the same materials nearer."""
import math

from art.shell.room_conservatory import frond
from art.shell.room_kit import floor_tiles
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, group, lin_grad, line, path, poly, rect, shadow


def glass_band(y1, beams=((120, 80), (470, 50))):
    """Glazing from the top of the stage to y1: the garden seen through it and the iron bars."""
    parts = [rect(0, 0, 800, y1, fill=P.glass),
             path(f"M0,{y1 - 80} Q60,{y1 - 140} 130,{y1 - 100} Q190,{y1 - 150} 260,{y1 - 104} "
                  f"Q340,{y1 - 144} 420,{y1 - 102} Q500,{y1 - 150} 580,{y1 - 104} Q660,{y1 - 144} 730,{y1 - 108} "
                  f"Q770,{y1 - 126} 800,{y1 - 114} L800,{y1} L0,{y1} Z", fill="#b5dfb9"),
             path(f"M0,{y1 - 40} Q90,{y1 - 78} 180,{y1 - 48} Q280,{y1 - 82} 380,{y1 - 50} Q480,{y1 - 80} 580,{y1 - 48} "
                  f"Q690,{y1 - 78} 800,{y1 - 50} L800,{y1} L0,{y1} Z", fill="#9fd1a2")]
    for x, w in ((40, 40), (230, 60), (520, 50), (730, 44)):
        parts.append(poly([(x, y1 - 8), (x + w / 2, y1 - 8 - w * 2.2), (x + w, y1 - 8)], fill="#8fc795"))
    for x, w in beams:
        parts.append(poly([(x, 0), (x + w, 0), (x + w - 130, y1), (x - 130, y1)], fill="#ffffff", opacity=0.2))
    for x in range(0, 801, 100):
        parts.append(line(x, 0, x, y1, stroke=P.iron, sw=6))
    for y in (y1 * 0.45,):
        parts.append(line(0, y, 800, y, stroke=P.iron, sw=5))
    parts += [path(f"M-20,{y1 * 0.45} Q350,{-y1 * 0.3} 720,{y1 * 0.45}", stroke=P.iron, sw=7),
              path(f"M420,{y1 * 0.45} Q620,{-y1 * 0.05} 820,{y1 * 0.3}", stroke=P.iron, sw=5)]
    return parts


def stone_blocks(x0, y0, x1, y1, rows, gid="stoneShade", seed=0):
    """Dressed stone courses (the fountain wall), in running bond, with a soft shade downwards."""
    h = (y1 - y0) / rows
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=P.stone)]
    for r in range(rows):
        y = y0 + r * h
        off = (r * 53 + seed) % 120
        parts.append(line(x0, y, x1, y, stroke=P.stone_dk, sw=2.5))
        for x in range(int(x0) - off, int(x1), 120):
            if x > x0:
                parts.append(line(x, y, x, y + h, stroke=P.stone_dk, sw=2.5))
            parts.append(path(f"M{x + 6},{y + h - 4} L{x + 114},{y + h - 4}", stroke="#d2c4a6", sw=3))
    parts.append(rect(x0, y0, x1 - x0, y1 - y0, fill=f"url(#{gid})"))
    return parts


def stone_shade(gid="stoneShade"):
    return lin_grad(gid, [(0, "#ffffff", 0.18), (100, "#5a4a30", 0.22)])


def bricks(x0, y0, x1, y1, bh=22, bw=56, seed=0):
    """A brick wall in running bond: mortar ground, bricks in two near tones."""
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=P.mortar)]
    rows = int(math.ceil((y1 - y0) / bh))
    for r in range(rows):
        y = y0 + r * bh
        off = (bw / 2) * (r % 2)
        x = x0 - off
        i = 0
        while x < x1:
            bx0, bx1 = max(x + 2, x0), min(x + bw - 2, x1)
            by1 = min(y + bh - 2, y1)
            if bx1 > bx0 and by1 > y + 2:
                tone = P.brick if (i * 7 + r * 3 + seed) % 5 else P.brick_lt
                parts.append(rect(bx0, y + 2, bx1 - bx0, by1 - y - 2, fill=tone))
                parts.append(rect(bx0, by1 - 4, bx1 - bx0, 3, fill="#9c4a30", opacity=0.6))
            x += bw
            i += 1
    return parts


def floor(top, vp=(350, 150), rows=None):
    rows = rows or [top, top + 20, top + 46, top + 82, 480]
    return floor_tiles(top, vp[0], vp[1], rows, [P.cream, "#e6b58f"], stroke="#c99a77")


def skirting(y, h=12):
    return [rect(0, y, 800, h, fill=P.terra, stroke=P.terra_dk),
            [line(x, y, x, y + h, stroke=P.terra_dk, sw=2) for x in range(40, 800, 80)]]


def pot(cx, top, w, h):
    return [shadow(cx, top + h + 2, w * 0.7, 8),
            poly([(cx - w / 2, top), (cx + w / 2, top), (cx + w * 0.38, top + h), (cx - w * 0.38, top + h)],
                 fill=P.terra, stroke=P.terra_dk),
            rect(cx - w / 2 - 6, top - 6, w + 12, 16, r=4, fill=P.terra_lt, stroke=P.terra_dk)]


def palm(cx, top, size=1.0, angles=(-170, -140, -115, -90, -65, -40, -10)):
    return [[frond(cx, top, (150 + (i % 2) * 30) * size, a, P.leaf if i % 2 else P.deep) for i, a in enumerate(angles)]]


def fern(cx, cy, size=1.0, angles=(-160, -130, -105, -80, -55, -25)):
    return [[frond(cx, cy, 110 * size, a, P.fresh if i % 2 else P.leaf, 0.5) for i, a in enumerate(angles)]]


def ivy(points, leaf_every=1, size=11):
    """A trailing ivy stem through the points, with heart-ish leaves."""
    d = "M" + " L".join(f"{x},{y}" for x, y in points)
    parts = [path(d, stroke=P.deep, sw=3)]
    for i, (x, y) in enumerate(points):
        if i % leaf_every:
            continue
        a = (i * 67) % 360
        parts.append(group([path(f"M0,0 Q{size},{-size} {size * 1.6},0 Q{size},{size * 0.9} 0,0 Z",
                                 fill=P.leaf if i % 2 else P.fresh, stroke=P.outline, sw=2)],
                           transform=f"translate({x},{y}) rotate({a})"))
    return parts


def hanging_basket(x, y, rope_top=0):
    vines = [path(f"M{x + dx},{y + 12} Q{x + dx + 8},{y + 50} {x + dx - 4},{y + 60 + abs(dx) * 2}", stroke=P.deep, sw=3)
             for dx in (-18, -6, 8, 20)]
    leaves = [frond(x + dx, y + 28 + k * 16, 16, 60 + k * 25, P.fresh if k % 2 else P.leaf, 0.45)
              for dx in (-18, 8, 20) for k in range(3)]
    crown = [frond(x + dx, y + 2, 34, a, P.fresh if i % 2 else P.leaf, 0.4)
             for i, (dx, a) in enumerate(((-14, -150), (-6, -115), (4, -80), (12, -40), (0, -100)))]
    return [line(x, rope_top, x - 22, y, stroke=P.iron, sw=2), line(x, rope_top, x + 22, y, stroke=P.iron, sw=2),
            vines, leaves, crown,
            path(f"M{x - 28},{y} L{x + 28},{y} Q{x + 24},{y + 22} {x},{y + 24} Q{x - 24},{y + 22} {x - 28},{y} Z",
                 fill=P.terra, stroke=P.terra_dk)]


def screw(cx, cy, r=5, fill=P.brass, stroke=P.brass_dk, angle=30):
    a = math.radians(angle)
    dx, dy = math.cos(a) * r * 0.7, math.sin(a) * r * 0.7
    return [circle(cx, cy, r, fill=fill, stroke=stroke, sw=2), line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=stroke, sw=2)]


def rivet(cx, cy, r=3.5, fill=P.brass_lt, stroke=P.brass_dk):
    return circle(cx, cy, r, fill=fill, stroke=stroke, sw=1.5)


def glint(cx, cy, s=8, opacity=0.95):
    """A little four-pointed sparkle (something shiny)."""
    return path(f"M{cx},{cy - s} Q{cx + s * 0.18},{cy - s * 0.18} {cx + s},{cy} Q{cx + s * 0.18},{cy + s * 0.18} "
                f"{cx},{cy + s} Q{cx - s * 0.18},{cy + s * 0.18} {cx - s},{cy} Q{cx - s * 0.18},{cy - s * 0.18} {cx},{cy - s} Z",
                fill="#fffbe6", opacity=opacity)


def leaf_litter(cx, cy, spread, n=7, seed=1):
    """Dry leaves lying about."""
    parts = []
    for i in range(n):
        a = (i * 137 + seed * 41) % 360
        r = spread * (0.2 + ((i * 53 + seed * 17) % 80) / 100)
        x, y = cx + r * math.cos(math.radians(a)), cy + r * 0.35 * math.sin(math.radians(a))
        col = ("#b98b3e", "#a0662f", "#c9a452")[i % 3]
        parts.append(group([path("M0,0 Q6,-6 14,0 Q6,5 0,0 Z", fill=col, stroke="#6b4a1f", sw=1.5)],
                           transform=f"translate({x:.1f},{y:.1f}) rotate({a})"))
    return parts


def vignette(gid="vig"):
    """Defs of the close-ups' soft darkening towards the stage edges."""
    return [f'<radialGradient id="{gid}" cx="50%" cy="48%" r="70%"><stop offset="60%" stop-color="#1b120a" '
            f'stop-opacity="0"/><stop offset="100%" stop-color="#1b120a" stop-opacity="0.35"/></radialGradient>']


def vignette_rect(gid="vig"):
    return rect(0, 0, 800, 480, fill=f"url(#{gid})")

