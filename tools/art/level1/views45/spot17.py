"""Spot 17: the seed cabinet. One drawer, with a bird on its label, has a keyhole; the drawer
key turns in it, the drawer slides out and the cage key lies among the seeds."""
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, d_poly, ellipse, path, poly, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import glass_wall, leafy_corner, plank_wall, vignette

ROWS, COLS = 4, 3
DW, DH, GAP = 100, 80, 8  # a drawer front in the close-up's units
W = COLS * DW + (COLS + 1) * GAP + 16
KEY_ROW, KEY_COL = 1, 1
LABELS = ["flower", "leaf", "carrot", "leaf", "bird", "flower", "carrot", "flower", "leaf", "flower", "leaf", "carrot"]
VIEW_X, VIEW_Y, VIEW_S = 215, 168, 0.45  # the cabinet on the seed wall
SPOT, POS = 17, (VIEW_X, VIEW_Y)
# the cabinet in the close-up, a little smaller than its drawing size so that its bottom row of
# drawers ends above the Down button
ZOOM_S = 0.9
ZOOM_X, ZOOM_Y = 197, 24
PULL = 150  # how far the open drawer comes out, in close-up units


def pictogram(kind, cx, cy, s):
    """The little drawing on a drawer's label card."""
    if kind == "flower":
        return [circle(cx + dx * s, cy + dy * s, 5 * s, fill=P.rose) for dx, dy in ((-5, 0), (5, 0), (0, -5), (0, 5))] + \
               [circle(cx, cy, 3.5 * s, fill=P.sun)]
    if kind == "leaf":
        return [path(f"M{cx - 10 * s},{cy + 6 * s} Q{cx - 8 * s},{cy - 10 * s} {cx + 10 * s},{cy - 8 * s} "
                     f"Q{cx + 6 * s},{cy + 8 * s} {cx - 10 * s},{cy + 6 * s} Z", fill=P.leaf)]
    if kind == "carrot":
        return [poly([(cx - 4 * s, cy - 6 * s), (cx + 4 * s, cy - 6 * s), (cx, cy + 10 * s)], fill=P.terra),
                path(f"M{cx},{cy - 6 * s} l-4,-6 M{cx},{cy - 6 * s} l4,-6", stroke=P.leaf, sw=2.5 * s)]
    # the bird: the drawer that holds the cage key
    return [ellipse(cx - 2 * s, cy + 1 * s, 9 * s, 6 * s, fill=P.teal),
            circle(cx + 7 * s, cy - 4 * s, 4.5 * s, fill=P.teal),
            poly([(cx + 11 * s, cy - 5 * s), (cx + 15 * s, cy - 3 * s), (cx + 11 * s, cy - 2 * s)], fill="#f08a3c"),
            poly([(cx - 9 * s, cy), (cx - 16 * s, cy + 4 * s), (cx - 10 * s, cy + 4 * s)], fill=P.teal)]


def keyhole(cx, cy, s):
    return [path(f"M{cx},{cy - 20 * s} Q{cx + 15 * s},{cy - 18 * s} {cx + 15 * s},{cy} Q{cx + 13 * s},{cy + 20 * s} "
                 f"{cx},{cy + 22 * s} Q{cx - 13 * s},{cy + 20 * s} {cx - 15 * s},{cy} Q{cx - 15 * s},{cy - 18 * s} {cx},{cy - 20 * s} Z",
                 fill=P.brass, stroke=P.brass_dk, sw=3),
            circle(cx, cy - 4 * s, 5 * s, fill=P.ink),
            poly([(cx - 3 * s, cy - 2 * s), (cx + 3 * s, cy - 2 * s), (cx + 5 * s, cy + 12 * s), (cx - 5 * s, cy + 12 * s)], fill=P.ink)]


def drawer_front(x, y, w, h, label, s, hole=False):
    parts = [rect(x, y, w, h, r=4 * s, fill=P.wood_lt, stroke=P.wood_dk),
             rect(x + 6 * s, y + 6 * s, w - 12 * s, h - 12 * s, r=3 * s, stroke=P.wood, sw=2)]
    lw, lh = w * 0.46, h * 0.3
    parts += [rect(x + (w - lw) / 2, y + 12 * s, lw, lh, r=2 * s, fill=P.cream, stroke=P.brass_dk, sw=2.5),
              pictogram(label, x + w / 2, y + 12 * s + lh / 2, s * 0.9)]
    if hole:
        parts += keyhole(x + w / 2, y + h * 0.68, s * 0.72)
    else:
        parts += [circle(x + w / 2, y + h * 0.7, 7 * s, fill=P.brass, stroke=P.brass_dk, sw=2.5),
                  circle(x + w / 2 - 2 * s, y + h * 0.7 - 2 * s, 2.5 * s, fill=P.brass_lt)]
    return parts


def slot(i, j, ox, oy, s):
    return (ox + (8 + GAP + j * (DW + GAP)) * s, oy + (30 + i * (DH + GAP)) * s, DW * s, DH * s)


def cabinet(ox, oy, s, skip_key=False, height=None):
    """The cabinet with its drawers; the keyhole drawer left out when skip_key (drawn on its own)."""
    h = (height if height is not None else 30 + ROWS * (DH + GAP) + 40)
    parts = [shadow(ox + W * s / 2, oy + h * s + 2, W * s * 0.55, 10 * s),
             rect(ox, oy + 14 * s, W * s, (h - 30) * s, r=4 * s, fill=P.wood, stroke=P.wood_dk),
             rect(ox - 8 * s, oy, (W + 16) * s, 22 * s, r=5 * s, fill=P.wood_lt, stroke=P.wood_dk),
             rect(ox - 4 * s, oy + (h - 20) * s, (W + 8) * s, 14 * s, r=3 * s, fill=P.wood_lt, stroke=P.wood_dk),
             [rect(ox + lx * s, oy + (h - 8) * s, 14 * s, 12 * s, r=2 * s, fill=P.wood_dk) for lx in (10, W - 24)]]
    for i in range(ROWS):
        for j in range(COLS):
            x, y, w, hh = slot(i, j, ox, oy, s)
            if (i, j) == (KEY_ROW, KEY_COL) and skip_key:
                continue
            parts.append(drawer_front(x, y, w, hh, LABELS[i * COLS + j], s, hole=(i, j) == (KEY_ROW, KEY_COL)))
    return parts


def key_bow(cx, cy, s):
    """The drawer key's bow, standing out of the keyhole."""
    return [rect(cx - 3 * s, cy - 6 * s, 6 * s, 12 * s, fill=P.brass_dk),
            ellipse(cx, cy - 16 * s, 14 * s, 12 * s, fill=P.brass, stroke=P.brass_dk),
            circle(cx, cy - 17 * s, 4.5 * s, fill=P.wood_dk),
            path(f"M{cx - 8 * s},{cy - 22 * s} q4,-4 9,-4", stroke=P.brass_lt, sw=2.5)]


def open_drawer(ox, oy, s, t):
    """The keyhole drawer pulled out by t (0..1): the dark slot, the box's inside, its front."""
    x, y, w, h = slot(KEY_ROW, KEY_COL, ox, oy, s)
    p, g = PULL * s * t, 0.12 * t
    wf, hf = w * (1 + g), h * (1 + g)
    xf, yf = x + (w - wf) / 2, y + p
    th = 7 * s
    top = y + h * 0.28  # the drawer's back edge shows just inside the slot
    parts = [rect(x, y, w, h, fill="#3a2414")]
    parts.append(path(d_poly([(x, top), (x + w, top), (xf + wf, yf + 2 * s), (xf, yf + 2 * s)]),
                      fill=P.wood, stroke=P.wood_dk))
    floor = [(x + th, top + th * 0.6), (x + w - th, top + th * 0.6), (xf + wf - th * 1.2, yf), (xf + th * 1.2, yf)]
    parts.append(path(d_poly(floor), fill="#d9a46a"))
    parts.append(path(d_poly([floor[0], floor[1], (floor[1][0], floor[1][1] + 8 * s), (floor[0][0], floor[0][1] + 8 * s)]),
                      fill=P.wood_dk, opacity=0.35))
    if t > 0.5:  # seeds spilled on the drawer's floor
        for k, (a, b) in enumerate(((0.2, 0.55), (0.75, 0.6), (0.35, 0.8), (0.62, 0.85), (0.15, 0.9), (0.85, 0.92))):
            sx = x + th + (w - 2 * th) * a + (xf - x) * b * (2 * a - 1) * 2
            sy = top + (yf - top) * b
            parts.append(ellipse(sx, sy, 4 * s, 2.6 * s, fill=["#6b4a32", "#efe6d2", "#8a6446"][k % 3]))
    parts.append(drawer_front(xf, yf, wf, hf, "bird", s * (1 + g), hole=True))
    parts.append(key_bow(xf + wf / 2, yf + hf * 0.68 - 2 * s, s * 0.8 * (1 + g)) if t >= 1 else "")
    return parts


def view_box(s, ox, oy, extra_bottom=0):
    h = 30 + ROWS * (DH + GAP) + 40
    return (ox - 10 * s - 2, oy - 2, (W + 20) * s + 4, h * s + 18 * s + extra_bottom)


def pictures():
    vb = view_box(VIEW_S, 0, 0)
    write("view4/cabinet_a1.svg", vb, cabinet(0, 0, VIEW_S))
    write("view4/cabinet_a2.svg", vb, [cabinet(0, 0, VIEW_S, skip_key=True), open_drawer(0, 0, VIEW_S, 1)])
    back = [glass_wall(480, rows=(150, 330)), plank_wall(120, 20, 580, 480), vignette(),
            leafy_corner(-10, 470, 1, 1.2), leafy_corner(810, 470, -1, 1.2)]
    z = ZOOM_S
    write("view4/in17_bg.svg", (0, 0, 800, 480), [back, cabinet(ZOOM_X, ZOOM_Y, z, skip_key=True, height=520)])
    x, y, w, h = slot(KEY_ROW, KEY_COL, ZOOM_X, ZOOM_Y, z)
    write("view4/in17_drawer.svg", (x - 4, y - 4, w + 8, h + 8), drawer_front(x, y, w, h, "bird", z, hole=True))
    kx, ky = x + w / 2, y + h * 0.68
    write("view4/in17_key.svg", (-20, -34, 40, 46), key_bow(0, 0, z))
    for n, t in enumerate((0.3, 0.6, 0.85, 1.0), 1):
        write(f"view4/in17_open{n}.svg", (0, 0, 800, 480), open_drawer(ZOOM_X, ZOOM_Y, z, t))
    return kx, ky


def build(art):
    kx, ky = pictures()
    x, y, w, h = slot(KEY_ROW, KEY_COL, ZOOM_X, ZOOM_Y, ZOOM_S)
    # the cage key on the open drawer's floor, in the view and in the close-up
    fx, fy = x + w / 2, y + h + PULL * 0.2 * ZOOM_S
    tx = (fx - ZOOM_X) / ZOOM_S * VIEW_S
    ty = (fy - ZOOM_Y) / ZOOM_S * VIEW_S
    thumb = clip([pic("level1/view4/cabinet_a1.svg", frames=[1, 1]),
                    pic("level1/view4/cabinet_a2.svg", frames=[2, 2]),
                    inst("Item12_16", name="obj16_0", x=tx, y=ty, scale=0.42, frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    opened = [(11, 12), (13, 14), (15, 17), (18, 20)]
    inner = clip([pic("level1/view4/in17_bg.svg"),
                    pic("level1/view4/in17_drawer.svg", frames=[1, 10]),
                    pic("level1/view4/in17_key.svg", x=kx, y=ky, frames=[2, 10],
                        keys=[key(2, rotation=0, alpha=0.3, y=ky + 6), key(4, alpha=1, y=ky, rotation=0, ease="out"),
                              key(9, rotation=90)]),
                    [pic(f"level1/view4/in17_open{n}.svg", frames=list(fr)) for n, fr in enumerate(opened, 1)],
                    area(x - 20, y - 20, w + 40, h + 40, name="hitMc", frames=[1, 1]),
                    inst("Item12_16", name="obj16_0", x=fx, y=fy, scale=ZOOM_S, frames=[20, 20])],
                   frames=20, labels={"a1": 1, "a2": 2, "a3": 20})
    return {"L12Thumb17": thumb, "L12Inner17": inner}
