"""Furniture and instruments that stand in the views as scenery (nothing to tap)."""
import math

from ..room import P, circle, ellipse, line, path, poly, rect, shadow, star


def star_chart(cx, cy, r):
    pts = [(-0.55, -0.37), (-0.15, -0.63), (0.26, -0.3), (0.55, -0.52), (0.18, 0.22), (-0.37, 0.41), (0.44, 0.48)]
    lines = [(0, 1), (1, 2), (2, 3), (2, 4), (4, 5), (4, 6)]
    return [shadow(cx + 6, cy + 8, r + 12, r + 12, 0.25),
            circle(cx, cy, r + 12, fill=P.gold, stroke=P.gold_dk),
            circle(cx, cy, r, fill=P.midnight_lt, stroke=P.gold_dk),
            circle(cx, cy, r * 0.62, stroke=P.lilac, sw=2),
            [line(cx + pts[a][0] * r, cy + pts[a][1] * r, cx + pts[b][0] * r, cy + pts[b][1] * r, stroke=P.parchment, sw=2,
                  opacity=0.7) for a, b in lines],
            [circle(cx + x * r, cy + y * r, 3.2, fill=P.star) for x, y in pts],
            [line(cx + (r + 2) * math.cos(math.radians(a)), cy + (r + 2) * math.sin(math.radians(a)),
                  cx + (r + 10) * math.cos(math.radians(a)), cy + (r + 10) * math.sin(math.radians(a)), stroke=P.gold_dk, sw=2)
             for a in range(0, 360, 30)]]


def desk(x, y, w, h, legs=True):
    """A writing desk: top at y, its drawer opening left for spot 2."""
    return [shadow(x + w / 2, y + h + 4, w * 0.55, 9, 0.3),
            [rect(lx, y + 12, 14, h - 12, r=2, fill=P.wood, stroke=P.wood_dk) for lx in (x + 8, x + w - 22)] if legs else [],
            rect(x, y + 10, w, 44, fill=P.wood, stroke=P.wood_dk),
            rect(x - 8, y, w + 16, 14, r=4, fill=P.wood_lt, stroke=P.wood_dk),
            line(x - 4, y + 4, x + w + 4, y + 4, stroke="#c07b58", sw=2)]


def shelf(x, y, w):
    return [rect(x, y, w, 12, r=3, fill=P.wood_lt, stroke=P.wood_dk),
            path(f"M{x + 14},{y + 12} L{x + 14},{y + 36} L{x + 38},{y + 12}", fill=P.wood, stroke=P.wood_dk, sw=2.5),
            path(f"M{x + w - 14},{y + 12} L{x + w - 14},{y + 36} L{x + w - 38},{y + 12}", fill=P.wood, stroke=P.wood_dk, sw=2.5)]


def books(x, y, colours=("#d1495b", "#7a5cb0", "#e0b44a", "#2fa39a", "#f3e7c9")):
    parts, bx = [], x
    for i, c in enumerate(colours):
        w, h = 12 + (i * 5) % 7, 40 + (i * 11) % 16
        parts += [rect(bx, y - h, w, h, r=2, fill=c, stroke=P.outline, sw=2),
                  line(bx + 2, y - h + 8, bx + w - 2, y - h + 8, stroke=P.outline, sw=1.5, opacity=0.5)]
        bx += w + 1
    return parts


def globe_stand(cx, cy, r):
    """A terrestrial globe on a wooden stand."""
    return [shadow(cx, cy + r + 52, r * 0.8, 7, 0.3),
            path(f"M{cx - r * 0.7},{cy + r + 50} L{cx},{cy + r + 10} L{cx + r * 0.7},{cy + r + 50}", stroke=P.wood_dk, sw=8),
            path(f"M{cx - r * 0.7},{cy + r + 50} L{cx},{cy + r + 10} L{cx + r * 0.7},{cy + r + 50}", stroke=P.wood, sw=4),
            circle(cx, cy, r, fill="#3f7fb0", stroke="#1f4a6e"),
            path(f"M{cx - r * 0.5},{cy - r * 0.5} q{r * 0.3},{r * 0.2} {r * 0.2},{r * 0.6} q-{r * 0.2},{r * 0.3} {r * 0.1},{r * 0.6}",
                 fill="#63b35a", stroke="#2f6f2a", sw=2),
            path(f"M{cx + r * 0.2},{cy - r * 0.7} q{r * 0.5},{r * 0.1} {r * 0.5},{r * 0.6} q-{r * 0.3},{r * 0.1} -{r * 0.4},-{r * 0.2} Z",
                 fill="#63b35a", stroke="#2f6f2a", sw=2),
            path(f"M{cx - r - 6},{cy} A{r + 6},{r + 6} 0 0,1 {cx + r + 6},{cy}", stroke=P.gold, sw=4)]


def big_telescope(x, y, angle=-50, length=300):
    """The great telescope on its iron pier, aimed at the slit."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    tip = (x + dx * length, y + dy * length)
    back = (x - dx * 60, y - dy * 60)

    def quad(p0, p1, w0, w1):
        return [(p0[0] + nx * w0, p0[1] + ny * w0), (p1[0] + nx * w1, p1[1] + ny * w1),
                (p1[0] - nx * w1, p1[1] - ny * w1), (p0[0] - nx * w0, p0[1] - ny * w0)]
    mid = (x + dx * length * 0.45, y + dy * length * 0.45)
    return [shadow(x, FLOOR_Y + 14, 70, 10, 0.3),
            poly([(x - 40, FLOOR_Y + 10), (x + 40, FLOOR_Y + 10), (x + 16, y + 10), (x - 16, y + 10)], fill=P.iron, stroke=P.iron_dk),
            rect(x - 46, FLOOR_Y + 4, 92, 12, r=3, fill=P.iron_dk, stroke=P.outline, sw=2.5),
            poly(quad(back, tip, 22, 30), fill=P.gold, stroke=P.gold_dk),
            poly(quad(back, (back[0] + dx * 30, back[1] + dy * 30), 24, 24), fill=P.gold_dk, stroke=P.outline, sw=2.5),
            poly(quad((tip[0] - dx * 26, tip[1] - dy * 26), tip, 33, 33), fill=P.gold_dk, stroke=P.outline, sw=2.5),
            poly(quad((mid[0] - dx * 8, mid[1] - dy * 8), (mid[0] + dx * 8, mid[1] + dy * 8), 29, 29), fill=P.gold_dk,
                 stroke=P.outline, sw=2.5),
            line(back[0] + nx * 14, back[1] + ny * 14, tip[0] + nx * 20, tip[1] + ny * 20, stroke=P.gold_lt, sw=4),
            circle(x, y, 20, fill=P.gold, stroke=P.gold_dk), circle(x, y, 8, fill=P.gold_dk)]


FLOOR_Y = 372


def curtain_rod(x0, x1, y):
    return [line(x0 - 10, y, x1 + 10, y, stroke=P.gold_dk, sw=8), line(x0 - 10, y, x1 + 10, y, stroke=P.gold, sw=4),
            circle(x0 - 12, y, 7, fill=P.gold, stroke=P.gold_dk, sw=2), circle(x1 + 12, y, 7, fill=P.gold, stroke=P.gold_dk, sw=2)]


def gallery(x0, x1, y):
    """The gallery round the dome's top, with its railing (the ladder reaches it)."""
    parts = [rect(x0, y, x1 - x0, 16, fill=P.wood, stroke=P.wood_dk),
             rect(x0, y + 16, x1 - x0, 10, fill=P.wood_dk),
             line(x0, y - 40, x1, y - 40, stroke=P.gold_dk, sw=6), line(x0, y - 40, x1, y - 40, stroke=P.gold, sw=3)]
    parts += [line(x, y - 40, x, y, stroke=P.gold_dk, sw=3) for x in range(int(x0) + 12, int(x1), 22)]
    return parts


def stars_field(seed, n, box):
    import random
    rnd = random.Random(seed)
    x, y, w, h = box
    return [circle(x + rnd.random() * w, y + rnd.random() * h, 1 + rnd.random() * 1.6, fill=P.parchment,
                   opacity=0.5 + rnd.random() * 0.5) for _ in range(n)]


__all__ = ["star_chart", "desk", "shelf", "books", "globe_stand", "big_telescope", "curtain_rod", "gallery", "stars_field",
           "star"]
