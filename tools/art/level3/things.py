"""Boxes, chests and cabinets that locks shut, drawn about their centre at close-up size: shut
with the lock's little plate on their front, or open with their inside showing."""
from artkit.svg import circle, ellipse, line, path, poly, rect

from .room import P, lock_colours, screw, shadow

SW = 3


def lock_face(cx, cy, lock_id, n, s=1.0):
    """The lock's plate on a closed thing: its colour and a row of n little windows."""
    col, light, dark = lock_colours(lock_id)
    step = 20 * s if n <= 4 else 12 * s
    ww, wh = (14 if n <= 4 else 9) * s, 18 * s
    width = step * (n - 1) + ww + 22 * s
    x0 = cx - step * (n - 1) / 2
    return [rect(cx - width / 2, cy - wh / 2 - 9 * s, width, wh + 18 * s, r=7 * s, fill=col, stroke=dark, sw=SW),
            line(cx - width / 2 + 6 * s, cy - wh / 2 - 4 * s, cx + width * 0.2, cy - wh / 2 - 4 * s, stroke=light, sw=2.5),
            [rect(x0 + i * step - ww / 2, cy - wh / 2, ww, wh, r=3 * s, fill="#120f26", stroke=dark, sw=2) for i in range(n)]]


def chest(w, h, body, light, dark, state, lock_id=None, wheels=4, lid=None, inside="#1a1030", feet=True):
    """A chest about (0, 0): body w × h with a lid on top (lid height lid or h/4). Open, the lid
    stands up behind and the cavity shows."""
    lid = lid or h * 0.28
    x, y = -w / 2, -h / 2
    top = y + lid
    parts = [shadow(0, h / 2 + 6, w * 0.56, 10, 0.3)]
    if state == "open":
        parts += [poly([(x + 10, top), (x + w - 10, top), (x + w - 2, top - lid * 2.2), (x + 2, top - lid * 2.2)],
                       fill=body, stroke=dark, sw=SW),
                  poly([(x + 22, top - 6), (x + w - 22, top - 6), (x + w - 14, top - lid * 2.2 + 10),
                        (x + 14, top - lid * 2.2 + 10)], fill=P.lilac_dk, stroke=dark, sw=2)]
    parts += [rect(x, top, w, h - lid, r=8, fill=body, stroke=dark, sw=SW),
              rect(x + 14, top + 12, w - 28, h - lid - 24, r=6, stroke=dark, sw=2.5, fill=light),
              [rect(bx, top, 16, h - lid, fill=P.gold, stroke=P.gold_dk, sw=2) for bx in (x + 8, x + w - 24)]]
    if feet:
        parts += [rect(fx, h / 2 - 4, 22, 10, r=3, fill=P.gold_dk, stroke=P.outline, sw=2) for fx in (x + 12, x + w - 34)]
    if state == "open":
        parts += [poly([(x + 4, top), (x + w - 4, top), (x + w - 18, top - 26), (x + 18, top - 26)], fill=inside, stroke=dark,
                       sw=2.5)]
    else:
        parts += [rect(x - 4, y, w + 8, lid + 4, r=10, fill=body, stroke=dark, sw=SW),
                  line(x + 10, y + 8, x + w * 0.55, y + 8, stroke=light, sw=4),
                  [rect(bx, y, 16, lid + 4, fill=P.gold, stroke=P.gold_dk, sw=2) for bx in (x + 8, x + w - 24)]]
        if lock_id:
            parts += [rect(-10, top - 10, 20, 24, r=4, fill=P.gold, stroke=P.gold_dk, sw=2.5),
                      lock_face(0, top + (h - lid) * 0.42, lock_id, wheels)]
    return parts


def cabinet(w, h, body, light, dark, state, lock_id=None, wheels=4, inside="#1a1030", shelf=True):
    """A wall cabinet about (0, 0) with one door hinged on its left; open, the door stands out
    to the left and the inside shows."""
    x, y = -w / 2, -h / 2
    parts = [rect(x - 10, y - 14, w + 20, 18, r=5, fill=light, stroke=dark, sw=SW),
             rect(x, y, w, h, r=6, fill=body, stroke=dark, sw=SW)]
    if state == "open":
        parts += [rect(x + 12, y + 12, w - 24, h - 24, r=4, fill=inside, stroke=dark, sw=2.5)]
        if shelf:
            parts += [rect(x + 12, y + h * 0.62, w - 24, 10, fill=P.wood, stroke=P.wood_dk, sw=2)]
        parts += [poly([(x, y + 4), (x - w * 0.34, y - 14), (x - w * 0.34, y + h + 14), (x, y + h - 4)],
                       fill=body, stroke=dark, sw=SW),
                  poly([(x - 8, y + 18), (x - w * 0.28, y + 6), (x - w * 0.28, y + h - 6), (x - 8, y + h - 18)],
                       fill=light, stroke=dark, sw=2)]
    else:
        parts += [rect(x + 12, y + 12, w - 24, h - 24, r=4, fill=light, stroke=dark, sw=2.5),
                  [rect(x - 3, hy, 7, 22, r=2, fill=P.gold, stroke=P.gold_dk, sw=2) for hy in (y + 18, y + h - 40)],
                  circle(x + w - 22, 0, 7, fill=P.gold, stroke=P.gold_dk, sw=2)]
        if lock_id:
            parts += [lock_face(0, y + h * 0.3, lock_id, wheels, 1.0 if wheels <= 4 else 1.0)]
    return parts


def panel_board(w, h, state, lock_id, wheels):
    """A wall board of blued iron with a row of switches (the lock) and a little door below."""
    x, y = -w / 2, -h / 2
    parts = [rect(x + 6, y + 8, w, h, r=10, fill=P.outline, opacity=0.35),
             rect(x, y, w, h, r=10, fill=P.iron, stroke=P.iron_dk, sw=SW),
             rect(x + 10, y + 10, w - 20, h - 20, r=6, stroke=P.iron_lt, sw=2),
             [screw(sx, sy, 5, fill=P.iron_lt) for sx in (x + 14, x + w - 14) for sy in (y + 14, y + h - 14)],
             lock_face(0, y + h * 0.3, lock_id, wheels, 1.0)]
    dx, dy, dw, dh = -w * 0.22, y + h * 0.52, w * 0.44, h * 0.34
    if state == "open":
        parts += [rect(dx, dy, dw, dh, r=4, fill="#1a1030", stroke=P.iron_dk, sw=2.5),
                  poly([(dx, dy), (dx - dw * 0.4, dy - 8), (dx - dw * 0.4, dy + dh + 8), (dx, dy + dh)], fill=P.iron_lt,
                       stroke=P.iron_dk, sw=SW)]
    else:
        parts += [rect(dx, dy, dw, dh, r=4, fill=P.iron_lt, stroke=P.iron_dk, sw=2.5),
                  circle(dx + dw - 10, dy + dh / 2, 4, fill=P.gold, stroke=P.gold_dk, sw=1.5)]
    return parts


def drum_box(r, body, light, dark, state, lock_id):
    """A round dial case on a short column: one big window (a single-wheel lock); open, its
    front swings down and the inside shows."""
    parts = [shadow(0, r + 46, r * 0.9, 10, 0.3),
             rect(-r * 0.35, r * 0.6, r * 0.7, 44, fill=P.wood, stroke=P.wood_dk, sw=SW),
             rect(-r * 0.6, r + 36, r * 1.2, 12, r=4, fill=P.wood_lt, stroke=P.wood_dk, sw=SW),
             circle(0, 0, r, fill=body, stroke=dark, sw=SW),
             circle(0, 0, r - 12, stroke=light, sw=3)]
    col, lt, dk = lock_colours(lock_id)
    if state == "open":
        parts += [circle(0, 0, r - 18, fill="#1a1030", stroke=dark, sw=2.5),
                  ellipse(0, r - 8, r * 0.62, 16, fill=body, stroke=dark, sw=SW)]
    else:
        parts += [circle(0, 0, r - 18, fill=light, stroke=dark, sw=2.5),
                  [circle((r - 9) * _c(a), (r - 9) * _s(a), 3, fill=P.gold) for a in range(0, 360, 30)],
                  rect(-18, -24, 36, 44, r=8, fill=col, stroke=dk, sw=SW),
                  rect(-11, -16, 22, 28, r=4, fill="#120f26", stroke=dk, sw=2)]
    return parts


def _c(a):
    import math
    return round(math.cos(math.radians(a)), 4)


def _s(a):
    import math
    return round(math.sin(math.radians(a)), 4)
