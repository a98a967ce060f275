"""The maze board of spot 16, seen from above (the nested stage a2) and in perspective on the
table top. Its geometry is the game's: the points, tracks, gates and rings below are checked
against the level's scene table when the art is built."""
import math

from artkit.output import ArtError
from artkit.palette import BENCH_CORNER as P
from artkit.svg import circle, ellipse, f, group, line, path, poly, rect, star


CENTRE = (350, 250)  # the rotor's axle
# The outer ring, the rotor's arm and the ball resting on the ring's south point stay clear of the
# Down button below the board.
INNER_R, OUTER_R = 60, 100
ARM = OUTER_R + 10  # the rotor arm's half length
POINTS = {1: (60, 330), 2: (110, 350), 3: (160, 370), 4: (210, 390), 11: (260, 380), 12: (255, 330),
          13: (258, 305), 14: (272, 276), 15: (290, 250), 6: (470, 80), 7: (90, 180), 9: (450, 250),
          16: (430, 100), 17: (400, 130), 18: (375, 160), 19: (350, 190), 20: (400, 205), 21: (440, 170),
          5: (520, 150), 28: (590, 170), 29: (630, 260), 30: (590, 350), 31: (470, 396), 32: (350, 350),
          33: (130, 210), 34: (170, 240), 35: (250, 250), 36: (160, 150), 37: (190, 110), 38: (230, 90),
          8: (260, 80), 39: (295, 68), 40: (325, 66), 41: (345, 92), 42: (350, 150), 10: (560, 250)}
# points no track uses: kept out of the ball's way (and off the Down button), under the board's bottom rail
POINTS.update({22 + k: (60 + 15 * k, 440) for k in range(6)})
TRACKS = [[1, 2, 3, 4, 11, 12, 13, 14, 15], [6, 16, 17, 18, 19, 20, 21, 5, 28, 29, 30, 31, 32],
          [7, 33, 34, 35, 36, 37, 38, 8, 39, 40, 41, 42], [9, 10]]
GATES = {4: 0, 5: 0, 6: -90, 7: 180, 8: 90, 9: -90}
INNER = (15, 19)
OUTER = (32, 35, 42, 9)
GOAL = 10
# where each gate's sign stands
SIGNS = {4: (214, 426), 5: (542, 118), 6: (506, 68), 7: (84, 142), 8: (268, 116), 9: (506, 292)}
BOARD = (24, 36, 652, 422)  # x, y, w, h
MAPLE, MAPLE_DK = "#e6c592", "#cfa46c"


def check_against_scene(scene):
    """The board must be the maze the game plays: same edges, same gates."""
    m = scene.extra["maze"]
    edges = {(a, b) for t in TRACKS for a, b in zip(t, t[1:])}
    cx, cy = CENTRE
    problems = [
        (edges != set(zip(m["fromClip"], m["toClip"])), "its tracks"),
        (GATES != dict(zip(m["angleClip"], m["angleArr"])), "its gates"),
        (m["goal"] != GOAL or m["points"] != len(POINTS), "its goal or its number of points"),
        (any(round(math.hypot(POINTS[k][0] - cx, POINTS[k][1] - cy)) != INNER_R for k in INNER), "its inner ring"),
        (any(round(math.hypot(POINTS[k][0] - cx, POINTS[k][1] - cy)) != OUTER_R for k in OUTER), "its outer ring"),
    ]
    for wrong, what in problems:
        if wrong:
            raise ArtError(f"the maze board differs from {scene.where} in {what}")


def arrow(cx, cy, r, angle, fill=P.teal, stroke=P.teal_dk, sw=2.5):
    """An arrow of length 2r through (cx, cy) pointing at angle (0 up, 90 right)."""
    pts = [(0, -r), (r * 0.62, -r * 0.12), (r * 0.24, -r * 0.12), (r * 0.24, r), (-r * 0.24, r),
           (-r * 0.24, -r * 0.12), (-r * 0.62, -r * 0.12)]
    return group(poly(pts, fill=fill, stroke=stroke, sw=sw), transform=f"translate({f(cx)},{f(cy)}) rotate({angle})")


def sign(cx, cy, angle, r=15):
    return [circle(cx + 1.5, cy + 2.5, r, fill=P.ink, opacity=0.2),
            circle(cx, cy, r, fill=P.stone, stroke=P.brass_dk, sw=3),
            circle(cx, cy, r - 4, stroke=P.brass, sw=2),
            arrow(cx, cy, r * 0.62, angle, sw=2)]


def pts(track):
    return " ".join(f"{f(POINTS[k][0])},{f(POINTS[k][1])}" for k in track)


def groove(track, w=22):
    d = f'points="{pts(track)}" fill="none" stroke-linejoin="round" stroke-linecap="round"'
    return [f'<polyline {d} stroke="{P.wood_ink}" stroke-width="{w}"/>',
            group(f'<polyline {d} stroke="#a87a4c" stroke-width="{w - 8}"/>', transform="translate(1,2)"),
            f'<polyline {d} stroke="#6b4226" stroke-width="{w - 10}"/>']


def chevrons(track):
    """Small marks in the groove pointing the way the ball rolls."""
    out = []
    for a, b in zip(track, track[1:]):
        (x0, y0), (x1, y1) = POINTS[a], POINTS[b]
        if math.hypot(x1 - x0, y1 - y0) < 44:
            continue
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        out.append(group(path("M-3,-4 L2,0 L-3,4", stroke="#d9b07a", sw=2.5),
                         transform=f"translate({f(mx)},{f(my)}) rotate({f(ang)})"))
    return out


def hole(x, y, r=7):
    return [circle(x, y, r + 2, fill="#5a3520"), circle(x, y, r - 1, fill="#24140a")]


def ring(r, colour, dark):
    cx, cy = CENTRE
    return [circle(cx, cy, r, stroke=dark, sw=9), circle(cx, cy, r, stroke=colour, sw=4)]


def goal():
    x, y = POINTS[GOAL]
    return [circle(x + 2, y + 3, 24, fill=P.ink, opacity=0.18),
            star(x, y, 26, fill=P.brass_lt, stroke=P.brass_dk, inner=15),
            circle(x, y, 11, fill="#24140a", stroke=P.brass_dk, sw=3),
            line(x + 18, y - 14, x + 18, y - 52, stroke=P.wood_ink, sw=3),
            poly([(x + 19, y - 52), (x + 44, y - 44), (x + 19, y - 36)], fill="#d1495b", stroke="#7a2230", sw=2.5)]


# The legend: one line on a brass plate at the board's foot, words (text fields of the close-up)
# between little pictures of the rotor and a gate sign: "Tap [rotor] to turn; [sign] = [rotor] opens"
LEGEND = (394, 410, 266, 36)  # the plate: x, y, w, h
LEGEND_SIZE = 15
LEGEND_PARTS = ["Tap", "rotor", "to turn;", "sign", "=", "rotor", "opens"]
ICON_R = 12


def legend_layout():
    """Where each part of the legend's line goes: (part, x of its left edge, width)."""
    from artkit import lettering
    x, y, w, h = LEGEND
    out, cx = [], x + 8
    for part in LEGEND_PARTS:
        width = 2 * ICON_R if part in ("rotor", "sign") else lettering.width(part, LEGEND_SIZE, "Comfortaa-Bold")
        out.append((part, cx, width))
        cx += width + 5
    return out


def legend():
    """The plate and the pictures of its line (the words are text fields over it)."""
    x, y, w, h = LEGEND
    cy = y + h / 2
    parts = [rect(x, y, w, h, r=8, fill=P.brass, stroke=P.brass_dk), rect(x + 4, y + 4, w - 8, h - 8, r=6, fill=P.brass_lt)]
    for part, px, width in legend_layout():
        c = px + width / 2
        if part == "rotor":  # the rotor: its arm across, the hub and its pointer
            parts += [rect(c - 3.5, cy - h / 2 + 3, 7, h - 6, r=3, fill=P.teal, stroke=P.teal_dk, sw=1.5),
                      circle(c, cy, ICON_R - 1, fill=P.stone, stroke=P.brass_dk, sw=3), arrow(c, cy, 8, 90, sw=1.8)]
        elif part == "sign":  # a gate's sign
            parts += [circle(c, cy, ICON_R, fill=P.stone, stroke=P.brass_dk, sw=2), circle(c, cy, ICON_R - 3, stroke=P.brass, sw=1.5),
                      arrow(c, cy, 8, 90, sw=1.6)]
    return parts


def board():
    """The whole stage a2 picture: the table top around the board, the board, its grooves,
    rings, holes, gate signs, the goal and the start cup."""
    bx, by, bw, bh = BOARD
    grain = [path(f"M0,{y} Q200,{y - 8} 400,{y + 4} T800,{y}", stroke=P.wood_dk, sw=2, opacity=0.35)
             for y in range(12, 480, 34)]
    parts = [rect(0, 0, 800, 480, fill=P.wood), grain,
             rect(bx + 6, by + 10, bw, bh, r=18, fill=P.ink, opacity=0.25),
             rect(bx, by, bw, bh, r=18, fill=P.wood_dk, stroke=P.wood_ink),
             rect(bx + 12, by + 12, bw - 24, bh - 24, r=10, fill=MAPLE, stroke=P.wood_ink),
             [path(f"M{bx + 20},{y} Q{bx + bw / 2},{y + 10} {bx + bw - 20},{y - 4}", stroke=MAPLE_DK, sw=2, opacity=0.5)
              for y in range(by + 40, by + bh - 20, 46)],
             [circle(x, y, 5, fill=P.brass, stroke=P.brass_dk, sw=2) for x in (bx + 12, bx + bw - 12)
              for y in (by + 12, by + bh - 12)]]
    parts += [ring(OUTER_R, P.brass, P.brass_dk), ring(INNER_R, P.teal_lt, P.teal_dk)]
    parts += [groove(t) for t in TRACKS]
    parts += [chevrons(t) for t in TRACKS]
    for k, (x, y) in POINTS.items():
        if 22 <= k <= 27 or k == GOAL:
            continue
        if k in INNER or k in OUTER:
            parts.append(circle(x, y, 13, fill=P.teal_lt if k in INNER else P.brass_lt,
                                stroke=P.teal_dk if k in INNER else P.brass_dk, sw=3))
        parts.append(hole(x, y))
    for k, (sx, sy) in SIGNS.items():
        x, y = POINTS[k]
        a = math.atan2(sy - y, sx - x)
        parts += [line(x + 10 * math.cos(a), y + 10 * math.sin(a), sx, sy, stroke=P.brass_dk, sw=4),
                  circle(x, y, 10, stroke=P.brass_dk, sw=3)]
    parts += [sign(sx, sy, GATES[k]) for k, (sx, sy) in SIGNS.items()]
    x, y = POINTS[1]
    parts += [circle(x, y, 16, fill=P.stone, stroke=P.wood_ink, sw=3), hole(x, y), goal(), legend()]
    return parts


# ---------------------------------------------------------------- the rotor and the ball

def rotor_arm():
    """The arm in rotor units (0 up), with its three cups where the slots g1..g3 are."""
    return [rect(-8, 2 - ARM, 22, 2 * ARM - 4, r=11, fill=P.ink, opacity=0.25),
            rect(-10, -ARM, 20, 2 * ARM, r=10, fill=P.teal, stroke=P.teal_dk),
            line(-3, 8 - ARM, -3, ARM - 8, stroke=P.teal_lt, sw=3),
            [circle(0, y, 3, fill=P.teal_dk) for y in (-84, -32, 32, 84)],
            [[circle(0, y, 13, fill=c, stroke=d, sw=3), circle(0, y, 8, fill="#24140a")]
             for y, c, d in ((-INNER_R, P.teal_lt, P.teal_dk), (-OUTER_R, P.brass_lt, P.brass_dk), (OUTER_R, P.brass_lt, P.brass_dk))]]


def rotor_hub():
    return [circle(2, 3, 36, fill=P.ink, opacity=0.25),
            circle(0, 0, 34, fill=P.brass, stroke=P.brass_dk),
            circle(0, 0, 27, fill=P.stone, stroke=P.brass_dk, sw=2.5),
            arrow(0, 0, 22, 0, sw=2.5),
            circle(0, 0, 4, fill=P.brass_dk)]


def ball():
    return [circle(1.5, 2.5, 12, fill=P.ink, opacity=0.3),
            circle(0, 0, 12, fill=P.steel, stroke=P.steel_dk, sw=3),
            path("M-8,3 Q-6,9 2,9", stroke=P.steel_dk, sw=2, opacity=0.5),
            ellipse(-4, -4, 4, 3, fill="#ffffff", opacity=0.9)]


# ---------------------------------------------------------------- the board in perspective

def on_table(to_top, s):
    """The board drawn onto the table top through to_top (board → table coordinates)."""
    sw = max(1.5, 3 * s)
    bx, by, bw, bh = BOARD
    corners = [to_top(bx, by), to_top(bx + bw, by), to_top(bx + bw, by + bh), to_top(bx, by + bh)]
    inner = [to_top(bx + 12, by + 12), to_top(bx + bw - 12, by + 12), to_top(bx + bw - 12, by + bh - 12),
             to_top(bx + 12, by + bh - 12)]
    parts = [poly(corners, fill=P.wood_dk, stroke=P.wood_ink, sw=sw), poly(inner, fill=MAPLE, stroke=P.wood_ink, sw=sw)]
    cx, cy = CENTRE
    for r, c in ((OUTER_R, P.brass), (INNER_R, P.teal_lt)):
        ring_pts = [to_top(cx + r * math.cos(t / 24 * math.pi), cy + r * math.sin(t / 24 * math.pi)) for t in range(48)]
        parts.append(poly(ring_pts, stroke=c, sw=max(1.2, 4 * s)))
    for t in TRACKS:
        p = " ".join(f"{f(x)},{f(y)}" for x, y in (to_top(*POINTS[k]) for k in t))
        parts.append(f'<polyline points="{p}" fill="none" stroke="{P.wood_ink}" stroke-width="{f(max(2, 14 * s))}" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')
        parts.append(f'<polyline points="{p}" fill="none" stroke="#7a4b2a" stroke-width="{f(max(1, 8 * s))}" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')
    gx, gy = to_top(*POINTS[GOAL])
    parts.append(circle(gx, gy, max(2.5, 12 * s), fill=P.brass_lt, stroke=P.brass_dk, sw=max(1, 2 * s)))
    # the rotor as the maze was left: turned to -90, its arm across
    a0, a1 = to_top(cx - ARM, cy), to_top(cx + ARM, cy)
    parts.append(line(*a0, *a1, stroke=P.teal_dk, sw=max(3, 12 * s)))
    parts.append(line(*a0, *a1, stroke=P.teal, sw=max(2, 8 * s)))
    hx, hy = to_top(cx, cy)
    parts.append(ellipse(hx, hy, max(4, 20 * s), max(3, 11 * s), fill=P.stone, stroke=P.brass_dk, sw=sw))
    return parts
