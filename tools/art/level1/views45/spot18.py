"""Spot 18: a stone plaque on the seed wall with a round socket for the sun medallion. Each half
shows in its place as it is set in; the whole sun turns, and the little door below drops open
on the valve wheel."""
import math

from art.shell.room_conservatory import frond
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, d_poly, group, line, path, poly, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import glass_wall, leafy_corner, plank_wall, vignette


STONE_DK = "#b9ab8e"
STONE_LINE = "#8c7f66"
R = 100  # the sun's radius in the close-up
SUN_X, SUN_Y = 350, 178
VIEW_X, VIEW_Y, VIEW_S = 470, 150, 0.36
SPOT, POS = 18, (VIEW_X, VIEW_Y)
# the compartment under the sun (x, y, w, h): its door falls open short of the Down button
DOOR = (300, 293, 100, 56)
WHEEL_S = 0.85  # the valve wheel lying in it


def half_sun(ghost=False):
    """The left half of the medallion about its centre (0, 0); the right half is its mirror."""
    parts = []
    for k in range(12):
        a = math.radians(15 + 30 * k)
        if math.cos(a) >= 0:
            continue
        r1 = R if k % 2 == 0 else R - 12
        c, s = math.cos(a), math.sin(a)
        w = math.radians(9)
        p = [(74 * math.cos(a - w), 74 * math.sin(a - w)), (r1 * c, r1 * s), (74 * math.cos(a + w), 74 * math.sin(a + w))]
        parts.append(poly(p, fill="none" if ghost else P.brass, stroke=STONE_LINE if ghost else P.brass_dk, sw=3))
    disc = "M0,-76 A76,76 0 0,0 0,76 Z"
    if ghost:
        return group(parts + [path(disc, stroke=STONE_LINE, sw=3),
                              path("M-28,-18 q8,-8 16,0", stroke=STONE_LINE, sw=3)], opacity=0.55)
    return parts + [
        path(disc, fill=P.brass, stroke=P.brass_dk),
        path("M0,-60 A60,60 0 0,0 0,60", stroke=P.brass_dk, sw=2.5, opacity=0.5),
        path("M-8,-66 A66,66 0 0,0 -62,-20", stroke=P.brass_lt, sw=5),
        path("M-36,-14 q9,-10 18,0", stroke=P.ink, sw=4),  # a smiling closed eye
        circle(-40, 14, 9, fill=P.rose, opacity=0.45),
        path("M-30,24 Q-16,40 0,40", stroke=P.ink, sw=4),
        line(0, -76, 0, 76, stroke=P.brass_dk, sw=3),
    ]


def mirrored(parts):
    return group(parts, transform="scale(-1,1)")


def plaque(cx, cy, s):
    """The stone tablet in which the sun sits, with the compartment below (closed)."""
    w, top, bottom = 140 * s, cy - 150 * s, cy + 232 * s
    outline = (f"M{cx - w},{bottom} L{cx - w},{cy} A{w},{w} 0 0,1 {cx + w},{cy} L{cx + w},{bottom} Z")
    return [shadow(cx + 6 * s, bottom + 4 * s, w * 0.9, 10 * s, 0.18),
            path(outline, fill=P.cream, stroke=STONE_LINE),
            path(f"M{cx - w + 14 * s},{bottom - 12 * s} L{cx - w + 14 * s},{cy} A{w - 14 * s},{w - 14 * s} 0 0,1 "
                 f"{cx + w - 14 * s},{cy} L{cx + w - 14 * s},{bottom - 12 * s} Z", stroke=STONE_DK, sw=3),
            [circle(cx + dx * s, cy + dy * s, 6 * s, fill=P.iron_dk) for dx, dy in ((-116, 208), (116, 208))],
            circle(cx, cy, (R + 12) * s, fill=STONE_DK, stroke=STONE_LINE),
            circle(cx, cy, (R + 4) * s, fill="#a79a7e"),
            line(cx, cy - (R + 4) * s, cx, cy + (R + 4) * s, stroke=STONE_LINE, sw=3)]


def door(cx, cy, s, state):
    """The compartment's little door: "shut", "half" or "open" (fallen forward on its hinge)."""
    x, y, w, h = DOOR
    x, y, w, h = cx + (x - SUN_X) * s, cy + (y - SUN_Y) * s, w * s, h * s
    hole = [rect(x, y, w, h, r=4 * s, fill="#4a3f30", stroke=STONE_LINE),
            rect(x + 6 * s, y + h - 16 * s, w - 12 * s, 10 * s, fill="#3a3126")]
    emblem = lambda ex, ey, k: [circle(ex, ey, 12 * k, fill=P.brass, stroke=P.brass_dk, sw=2.5)] + \
        [line(ex + 16 * k * math.cos(math.radians(a)), ey + 16 * k * math.sin(math.radians(a)),
              ex + 22 * k * math.cos(math.radians(a)), ey + 22 * k * math.sin(math.radians(a)), stroke=P.brass_dk, sw=2.5)
         for a in range(0, 360, 45)]
    if state == "shut":
        return [rect(x, y, w, h, r=4 * s, fill=P.cream_dk, stroke=STONE_LINE),
                rect(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, r=3 * s, stroke=STONE_LINE, sw=2),
                emblem(x + w / 2, y + h / 2, s), [circle(x + dx * s, y + h - 4 * s, 3 * s, fill=P.iron_dk) for dx in (14, w / s - 14)]]
    drop = 0.55 if state == "half" else 1.0
    fall = h * (0.6 if state == "half" else 0.3)
    grow = 10 * s * drop
    inner = [(x, y + h), (x + w, y + h), (x + w + grow, y + h + fall), (x - grow, y + h + fall)]
    if state == "half":
        inner = [(x + 2, y + h - h * 0.55), (x + w - 2, y + h - h * 0.55), (x + w + grow, y + h), (x - grow, y + h)]
        return hole[:1] + [path(d_poly(inner), fill=P.cream_dk, stroke=STONE_LINE),
                           emblem(x + w / 2, y + h * 0.72, s * 0.6)]
    return hole + [path(d_poly(inner), fill=STONE_DK, stroke=STONE_LINE),
                   path(d_poly([(x + 10 * s, y + h + 5 * s), (x + w - 10 * s, y + h + 5 * s),
                                    (x + w - 4 * s, y + h + fall - 5 * s), (x + 4 * s, y + h + fall - 5 * s)]),
                        stroke=STONE_LINE, sw=2)]


def ivy(cx, cy, s):
    """An ivy stem climbing up beside the plaque and over its shoulder."""
    pts = [(cx - 190, cy + 300), (cx - 170, cy + 180), (cx - 176, cy + 60), (cx - 150, cy - 60), (cx - 90, cy - 140),
           (cx - 10, cy - 170)]
    d = "M" + " ".join(f"{x},{y}" for x, y in pts[:1]) + " Q" + " ".join(f"{x},{y}" for x, y in pts[1:5]) + f" T{pts[5][0]},{pts[5][1]}"
    leaves = []
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        for t, side in ((0.3, 1), (0.75, -1)):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            leaves.append(frond(x, y, 34, (-30 if side > 0 else -150) + i * 8, P.leaf if side > 0 else P.deep, 0.55))
    return [path(d, stroke="#3d5a2a", sw=4)] + leaves


def pictures():
    write("view4/sun_half_ghost.svg", (-106, -106, 106, 212), half_sun(ghost=True))
    write("view4/sun_half.svg", (-106, -106, 106, 212), half_sun())
    write("view4/sun_full.svg", (-106, -106, 212, 212), [half_sun(), mirrored(half_sun())])
    write("view4/sun_glow.svg", (-150, -150, 300, 300),
          [circle(0, 0, 140, fill=P.sun, opacity=0.25), circle(0, 0, 122, fill=P.sun, opacity=0.35)])
    s = VIEW_S
    vb = (-150 * s - 20, -160 * s, 300 * s + 30, 400 * s)
    for state in ("shut", "open"):
        parts = [plaque(0, 0, s), door(0, 0, s, state)]
        if state == "open":
            parts.append(group(half_sun() + [mirrored(half_sun())], transform=f"scale({s})"))
        write(f"view4/plaque_{state}.svg", vb, parts)
    back = [glass_wall(480, rows=(150, 330)), plank_wall(110, 20, 590, 480), vignette(),
            leafy_corner(-10, 470, 1, 1.2), leafy_corner(810, 470, -1, 1.2)]
    write("view4/in18_bg.svg", (0, 0, 800, 480), [back, plaque(SUN_X, SUN_Y, 1), ivy(SUN_X, SUN_Y, 1)])
    for state in ("shut", "half", "open"):
        write(f"view4/in18_door_{state}.svg", (0, 0, 800, 480), door(SUN_X, SUN_Y, 1, state))


def build(art):
    pictures()
    sock = clip([pic("level1/view4/sun_half_ghost.svg", frames=[1, 1]), pic("level1/view4/sun_half.svg", frames=[2, 2])],
                  frames=2)
    s = VIEW_S
    wx, wy = 0, (DOOR[1] + DOOR[3] / 2 - 2 - SUN_Y) * s
    thumb = clip([pic("level1/view4/plaque_shut.svg", frames=[1, 1]),
                    pic("level1/view4/plaque_open.svg", frames=[2, 2]),
                    inst("L12Socket", name="s1", scale=s, frames=[1, 1], mouse=False),
                    inst("L12Socket", name="s2", scaleX=-s, scaleY=s, frames=[1, 1], mouse=False),
                    inst("Item12_19", name="obj19_0", x=wx, y=wy, scale=round(WHEEL_S * s, 2), frames=[2, 2], mouse=False)],
                   frames=2, labels={"a1": 1, "a2": 2})
    inner = clip([pic("level1/view4/in18_bg.svg"),
                    pic("level1/view4/sun_glow.svg", x=SUN_X, y=SUN_Y, frames=[2, 16],
                        keys=[key(2, alpha=0, scale=0.8), key(8, alpha=1, scale=1.1), key(16, alpha=0, scale=1.2)]),
                    pic("level1/view4/sun_full.svg", x=SUN_X, y=SUN_Y, frames=[2, 22],
                        keys=[key(2, rotation=0, ease="in"), key(6, rotation=60, ease="out"), key(14, rotation=360)]),
                    pic("level1/view4/in18_door_shut.svg", frames=[1, 14]),
                    pic("level1/view4/in18_door_half.svg", frames=[15, 17]),
                    pic("level1/view4/in18_door_open.svg", frames=[18, 22]),
                    inst("L12Socket", name="s1", x=SUN_X, y=SUN_Y, frames=[1, 1]),
                    inst("L12Socket", name="s2", x=SUN_X, y=SUN_Y, scaleX=-1, frames=[1, 1]),
                    area(SUN_X - 125, SUN_Y - 120, 250, 240, name="hitMc", frames=[1, 1]),
                    inst("Item12_19", name="obj19_0", x=SUN_X, y=DOOR[1] + DOOR[3] / 2 - 2, scale=WHEEL_S, frames=[22, 22])],
                   frames=22, labels={"a1": 1, "a2": 2, "a3": 22})
    return {"L12Thumb18": thumb, "L12Inner18": inner, "L12Socket": sock}
