"""The materials of the tower room, for the views and (seen nearer) for the close-ups: dressed
grey stone, oak boards and beams, the soft shade of a stone room lit from its great dial."""
from artkit.palette import TOWER as P
from artkit.svg import lin_grad, line, path, poly, rad_grad, rect


def shade(gid, top=0.14, bottom=0.3):
    """A wall's gentle shade: lighter above, darker towards the floor."""
    return lin_grad(gid, [(0, "#ffffff", top), (100, "#10131c", bottom)])


def vignette(gid):
    return rad_grad(gid, [(55, "#000000", 0), (100, "#0b0d14", 0.45)], r="75%")


def stones(x0, y0, x1, y1, course=40, block=120, seed=0, joint=2.5, lit=()):
    """Dressed stone courses in running bond, with a lighter lower edge on every block and a few
    blocks a shade lighter (`lit`: indexes of the blocks that catch the light)."""
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=P.stone)]
    rows = int((y1 - y0 + course - 1) // course)
    n = 0
    for r in range(rows):
        y = y0 + r * course
        off = (r * 53 + seed) % block
        h = min(course, y1 - y)
        for x in range(int(x0) - off, int(x1), block):
            bx0, bx1 = max(x, x0), min(x + block, x1)
            if n % 7 in lit or (n * 13 + seed) % 11 == 0:
                parts.append(rect(bx0, y, bx1 - bx0, h, fill=P.stone_lt, opacity=0.3))
            elif (n * 7 + seed) % 9 == 0:
                parts.append(rect(bx0, y, bx1 - bx0, h, fill=P.stone_dk, opacity=0.22))
            if h > 8:
                parts.append(line(bx0 + 5, y + h - 4, bx1 - 5, y + h - 4, stroke=P.stone_lt, sw=2, opacity=0.5))
            if x > x0:
                parts.append(line(x, y, x, y + h, stroke=P.stone_ln, sw=joint))
            n += 1
        parts.append(line(x0, y, x1, y, stroke=P.stone_ln, sw=joint))
    return parts


def boards(y0, y1, x0=0, x1=800, vanish=350, n=9, fill=P.oak, seed=0):
    """Floorboards running away from the viewer towards a vanishing point above the room."""
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=fill)]
    w = (x1 - x0) / n
    for i in range(n + 1):
        xb = x0 + i * w
        xt = vanish + (xb - vanish) * 0.62
        parts.append(line(xt, y0, xb, y1, stroke=P.oak_dk, sw=2.5))
        if i < n and (i * 5 + seed) % 3 == 0:
            xb2, xt2 = xb + w, vanish + (xb + w - vanish) * 0.62
            parts.append(poly([(xt, y0), (xt2, y0), (xb2, y1), (xb, y1)], fill=P.oak_lt, opacity=0.25))
    for j, y in enumerate((y0 + (y1 - y0) * 0.35, y0 + (y1 - y0) * 0.72)):
        for i in range(n):
            if (i + j + seed) % 2:
                continue
            xb = x0 + (i + 0.5) * w
            xt = vanish + (xb - vanish) * 0.62
            t = (y - y0) / (y1 - y0)
            xm = xt + (xb - xt) * t
            parts.append(line(xm - w * 0.3, y, xm + w * 0.3, y, stroke=P.oak_dk, sw=2))
    parts.append(line(x0, y0, x1, y0, stroke=P.oak_dk, sw=4))
    return parts


def beam(x0, y0, x1, y1, width=26):
    """A timber beam between two points, with its grain."""
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * width / 2, math.cos(a) * width / 2
    pts = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
    return [poly(pts, fill=P.oak, stroke=P.oak_dk),
            line(x0 + nx * 0.3, y0 + ny * 0.3, x1 + nx * 0.3, y1 + ny * 0.3, stroke=P.oak_lt, sw=2, opacity=0.6),
            line(x0 - nx * 0.4, y0 - ny * 0.4, x1 - nx * 0.4, y1 - ny * 0.4, stroke=P.oak_dk, sw=1.5, opacity=0.6)]


def skirting(y, x0=0, x1=800):
    return [rect(x0, y - 10, x1 - x0, 14, fill=P.stone_dk, stroke=P.iron_dk, sw=2.5)]


def closeup_wall(gid, floor_y=400, seed=0, course=96, block=250):
    """A close-up's backdrop: the tower's stones seen near, a strip of oak floor below. Returns
    (defs, parts)."""
    defs = [shade(gid + "S"), vignette(gid + "V")]
    parts = [stones(0, 0, 800, floor_y, course=course, block=block, seed=seed, joint=5),
             rect(0, 0, 800, floor_y, fill=f"url(#{gid}S)"),
             boards(floor_y, 480, vanish=350, n=6, seed=seed),
             rect(0, floor_y - 6, 800, 12, fill=P.stone_dk, stroke=P.iron_dk, sw=3),
             rect(0, 0, 800, 480, fill=f"url(#{gid}V)")]
    return defs, parts


def closeup_oak(gid, top_y=300, seed=0):
    """A close-up's backdrop: stone above an oak surface (a shelf, a desk, a bench)."""
    defs = [shade(gid + "S"), vignette(gid + "V")]
    parts = [stones(0, 0, 800, top_y, course=96, block=250, seed=seed, joint=5),
             rect(0, 0, 800, top_y, fill=f"url(#{gid}S)"),
             rect(0, top_y, 800, 480 - top_y, fill=P.oak_lt, stroke=P.oak_dk),
             [path(f"M0,{y} Q200,{y - 5 + (i % 3) * 3} 400,{y} T800,{y}", stroke=P.oak, sw=2.5)
              for i, y in enumerate(range(top_y + 18, 480, 22))],
             rect(0, top_y, 800, 10, fill=P.oak_dk, opacity=0.35),
             rect(0, 0, 800, 480, fill=f"url(#{gid}V)")]
    return defs, parts
