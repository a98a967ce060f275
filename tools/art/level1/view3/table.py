"""Spot 16's table: a wooden games table under a cloth (thumbnail and close-up a1), and the same
table uncovered with its maze board on top and its drawer springing open (a3..a4)."""
from artkit.palette import BENCH_CORNER as C
from artkit.svg import circle, ellipse, f, group, line, path, poly, rect, shadow

from . import maze_board

# The table in its own units: the origin is the middle of the top's front edge.
BACK, FRONT = (-200, -110), (-260, 0)  # half-widths and y of the top's back and front edges
APRON = (14, 64)
DRAWER = (100, 22, 58)  # half-width, top and bottom of the drawer's opening
LEG_FLOOR = 230
PULL = 66  # how far the drawer comes out (towards us, so down the screen)


def sw(s):
    return max(2.0, 3 * s)


def P(s, x, y):
    return f"{f(x * s)},{f(y * s)}"


def top_quad(s):
    return [(BACK[0] * s, BACK[1] * s), (-BACK[0] * s, BACK[1] * s), (-FRONT[0] * s, FRONT[1] * s),
            (FRONT[0] * s, FRONT[1] * s)]


def board_map(s):
    """Where a point of the maze board (stage coordinates of the close-up) lands on the table top."""
    bx0, by0, bx1, by1 = 24, 40, 676, 446
    inset = 16

    def to_top(x, y):
        v = (y - by0) / (by1 - by0)
        half = (-BACK[0] - inset * 1.4) + ((-FRONT[0] - inset * 2) - (-BACK[0] - inset * 1.4)) * v
        u = (x - bx0) / (bx1 - bx0) * 2 - 1
        ty = (BACK[1] + inset * 0.8) + ((FRONT[1] - inset) - (BACK[1] + inset * 0.8)) * v
        return (u * half * s, ty * s)
    return to_top


def legs(s, back=True):
    st = dict(stroke=C.wood_ink, sw=sw(s))
    parts = []
    if back:
        parts += [rect((x - 12) * s, APRON[1] * s, 24 * s, (LEG_FLOOR - 44 - APRON[1]) * s, fill=C.wood_dk, **st)
                  for x in (-176, 176)]
    parts += [path(f"M{P(s, x - 16, APRON[1])} L{P(s, x + 16, APRON[1])} L{P(s, x + 10, LEG_FLOOR)} "
                   f"L{P(s, x - 10, LEG_FLOOR)} Z", fill=C.wood, **st) for x in (-226, 226)]
    parts += [line((x - 6) * s, (APRON[1] + 10) * s, (x - 4) * s, (LEG_FLOOR - 10) * s, stroke=C.wood_lt,
                   sw=sw(s), opacity=0.6) for x in (-226, 226)]
    return parts


def apron(s, opening):
    st = dict(stroke=C.wood_ink, sw=sw(s))
    hw, dt, db = DRAWER
    parts = [rect(-244 * s, APRON[0] * s, 488 * s, (APRON[1] - APRON[0]) * s, fill=C.wood_dk, **st),
             line(-236 * s, (APRON[0] + 6) * s, 236 * s, (APRON[0] + 6) * s, stroke=C.wood, sw=sw(s))]
    if opening:
        parts.append(rect(-hw * s, dt * s, 2 * hw * s, (db - dt) * s, fill="#2a170b", stroke=C.wood_ink, sw=sw(s)))
    return parts


def drawer_front(s):
    hw, dt, db = DRAWER
    return [rect(-hw * s, dt * s, 2 * hw * s, (db - dt) * s, r=3 * s, fill=C.wood, stroke=C.wood_ink, sw=sw(s)),
            rect((-hw + 8) * s, (dt + 6) * s, (2 * hw - 16) * s, (db - dt - 12) * s, r=2 * s, stroke=C.wood_dk,
                 sw=max(1.5, 2 * s)),
            circle(0, (dt + db) / 2 * s, 7 * s, fill=C.brass, stroke=C.brass_dk, sw=sw(s))]


def drawer_open(s):
    """The drawer pulled out: its inside (seen from above) and its front, PULL lower and a
    little larger; drawn in the table's units, so that shifting it up by PULL closes it."""
    hw, dt, db = DRAWER
    g = 1.08
    fy = dt + PULL
    inside = [poly([(-hw * s, dt * s), (hw * s, dt * s), (hw * g * s, fy * s), (-hw * g * s, fy * s)],
                   fill="#7a4b2a", stroke=C.wood_ink, sw=sw(s)),
              poly([(-(hw - 10) * s, (dt + 4) * s), ((hw - 10) * s, (dt + 4) * s), ((hw - 10) * g * s, (fy - 6) * s),
                    (-(hw - 10) * g * s, (fy - 6) * s)], fill="#5a3520"),
              [line(-hw * s, dt * s, -hw * g * s, fy * s, stroke=C.wood_lt, sw=sw(s) * 2),
               line(hw * s, dt * s, hw * g * s, fy * s, stroke=C.wood_lt, sw=sw(s) * 2)]]
    front = group(drawer_front(s), transform=f"translate(0,{f((fy - dt * g) * s)}) scale({g})")
    return [inside, front]


def top(s, board):
    q = top_quad(s)
    parts = [poly(q, fill=C.wood_lt, stroke=C.wood_ink, sw=sw(s)),
             rect(FRONT[0] * s, 0, -2 * FRONT[0] * s, APRON[0] * s, fill=C.wood, stroke=C.wood_ink, sw=sw(s))]
    if board:
        parts.append(maze_board.on_table(board_map(s), s))
    return parts


def cloth(s):
    """A cream cloth with a teal border thrown over the table, hanging over the front in soft
    folds, lifted in the middle by the rotor's knob underneath."""
    hem = " ".join(f"Q{P(s, x + 34, 112 + (i % 2) * 8)} {P(s, x + 68, 102)}"
                   for i, x in enumerate(range(-272, 272, 68)))
    outline = (f"M{P(s, -214, -118)} Q{P(s, 0, -128)} {P(s, 214, -118)} L{P(s, 270, -4)} L{P(s, 272, 102)} "
               f"L{P(s, -272, 102)} L{P(s, -270, -4)} Z")
    folds = [path(f"M{P(s, x, 8)} Q{P(s, x + 8, 50)} {P(s, x - 2, 100)}", stroke=C.cloth_dk, sw=sw(s)) for x in
             (-210, -130, -50, 40, 120, 200)]
    return [shadow(0, 110 * s, 280 * s, 12 * s, 0.18),
            path(outline, fill=C.cloth, stroke="#8c7d5c", sw=sw(s)),
            # the knob of the rotor under the cloth
            ellipse(6 * s, -50 * s, 70 * s, 26 * s, fill=C.cloth_dk, opacity=0.55),
            ellipse(0, -58 * s, 62 * s, 22 * s, fill="#fbf5e8"),
            [path(f"M{P(s, a, b)} Q{P(s, c, d)} {P(s, e, g)}", stroke=C.cloth_dk, sw=sw(s)) for a, b, c, d, e, g in
             ((-62, -54, -120, -30, -200, -10), (62, -54, 120, -26, 190, -8), (-20, -36, -30, -16, -60, -4))],
            path(f"M{P(s, -270, -4)} Q{P(s, 0, 10)} {P(s, 270, -4)}", stroke=C.cloth_dk, sw=sw(s)),
            folds,
            path(f"M{P(s, -272, 84)} L{P(s, 272, 84)} L{P(s, 272, 102)} " +
                 " ".join(reversed_hem(s)) + " Z", fill=C.teal, stroke=C.teal_dk, sw=sw(s)),
            [circle((x + 34) * s, (116 + (i % 2) * 8) * s, 5 * s, fill=C.brass, stroke=C.brass_dk, sw=max(1.5, 2 * s))
             for i, x in enumerate(range(-272, 272, 68))]]


def reversed_hem(s):
    """The hem's scallops from right to left."""
    out = []
    for i, x in reversed(list(enumerate(range(-272, 272, 68)))):
        out.append(f"Q{P(s, x + 34, 112 + (i % 2) * 8)} {P(s, x, 102)}")
    return out


def covered(s):
    return [shadow(0, (LEG_FLOOR + 2) * s, 280 * s, 12 * s, 0.22), legs(s), top(s, False), apron(s, False),
            cloth(s)]


def uncovered(s, opening=True):
    """The table without its cloth, the board on top; the drawer drawn separately."""
    return [shadow(0, (LEG_FLOOR + 2) * s, 280 * s, 12 * s, 0.22), legs(s), top(s, True), apron(s, opening)]
