"""Page 5, the lantern: glass in, candle in, it lights and its base drawer slides open on the
scissors; page 6, the parcel seen from above: the string is cut and the flaps fold open."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import circle, d_poly, ellipse, holed, line, path, poly, rect, ring, shine, tube
from artkit.symbols import area

from .pages_kit import base, pic

LANTERN, LANTERN_LT, LANTERN_DK = "#2f5a46", "#4b7d63", "#1f3d2f"
WIN = (306, 172, 88, 124)  # the lantern's window
LENS = (350, 222, 38, 30)  # the ring the glass lens fits into: centre, outer and inner radius
CUP = (350, 291)  # the cup the candle's saucer stands in
SLOT = (318, 306, 64, 18)  # the drawer's opening in the base


def lantern_back():
    """Behind the window: the dark inside and, on its floor, the empty brass cup that waits for
    the candle's saucer."""
    x, y, w, h = WIN
    cx, cy = CUP
    return [ellipse(350, 372, 100, 10, fill=P.ink, opacity=0.22),
            rect(x - 6, y - 4, w + 12, h + 8, fill=LANTERN_DK),
            rect(x, y, w, h, fill="#26382f"),
            ellipse(350, y + h - 6, 30, 6, fill=P.ink, opacity=0.35),
            rect(cx - 4, cy - 2, 8, 8, fill=P.brass_dk, stroke=P.ink, sw=2),
            ellipse(cx, cy - 2, 26, 7, fill=P.brass, stroke=P.ink, sw=2.5),
            ellipse(cx, cy - 3, 17, 4, fill="#5c4413"),
            path(f"M{cx - 20},{cy - 6} Q{cx - 8},{cy - 9} {cx + 4},{cy - 8}", stroke=P.gold_lt, sw=2, opacity=0.8)]


def lantern_frame():
    x, y, w, h = WIN
    sx, sy, sw_, sh = SLOT
    base_d = d_poly([(286, 298), (414, 298), (414, 332), (286, 332)])
    return [
        ring(350, 112, 15, 8, fill=P.brass, stroke=P.ink, sw=3),
        rect(344, 124, 12, 10, fill=P.brass_dk, stroke=P.ink, sw=2.5),
        poly([(296, 160), (350, 130), (404, 160)], fill=LANTERN, stroke=P.ink, sw=3),
        path("M312,152 L350,136", stroke=LANTERN_LT, sw=3),
        rect(290, 156, 120, 16, r=5, fill=LANTERN_LT, stroke=P.ink, sw=3),
        [circle(cx, 164, 2.5, fill=P.brass) for cx in range(302, 402, 16)],
        rect(x - 10, y, 12, h, fill=LANTERN, stroke=P.ink, sw=3),
        rect(x + w - 2, y, 12, h, fill=LANTERN, stroke=P.ink, sw=3),
        lens_ring(),
        holed(base_d, [d_poly([(sx, sy), (sx + sw_, sy), (sx + sw_, sy + sh), (sx, sy + sh)])],
              fill=LANTERN_LT, stroke=P.ink, sw=3),
        line(292, 303, 408, 303, stroke=LANTERN, sw=2),
        [rect(fx, 332, 16, 8, r=2, fill=LANTERN_DK, stroke=P.ink, sw=2.5) for fx in (292, 392)],
    ]


def lens_ring():
    """The round brass mount in the window where the glass lens goes, with the two clips that
    take its lugs: empty, it shows the lens's shape."""
    cx, cy, ro, ri = LENS
    return [ring(cx, cy, ro, ri, fill=P.brass, stroke=P.ink, sw=3),
            ellipse(cx, cy, ri - 1, ri - 1, stroke=P.brass_dk, sw=2, opacity=0.8),
            [rect(cx + dx - 5, cy - 9, 10, 18, r=2, fill=P.brass_dk, stroke=P.ink, sw=2.5) for dx in (-ro - 3, ro + 3)],
            [circle(cx + dx, cy, 2.5, fill="#26382f") for dx in (-ro - 3, ro + 3)],
            [circle(cx + (ro - 4) * k, cy + (ro - 4) * j, 2, fill=P.brass_dk) for k, j in ((0, -1), (0, 1))]]


def glass():
    """The lens in its ring."""
    cx, cy, _, ri = LENS
    return [circle(cx, cy, ri, fill=P.glass, opacity=0.55),
            shine(f"M{cx - 18},{cy - 8} Q{cx - 14},{cy - 20} {cx - 2},{cy - 22}", 5, 0.85),
            circle(cx + 14, cy + 14, 3, fill=P.white, opacity=0.8)]


def drawer():
    """Origin at the top of the drawer's front plate."""
    return [rect(-30, -26, 60, 26, fill="#3b2a1c", stroke=P.ink, sw=2.5),
            rect(-26, -22, 52, 18, fill="#6e4a2e"),
            rect(-33, 0, 66, 22, r=3, fill=P.brass, stroke=P.ink, sw=3),
            circle(0, 11, 4, fill=P.brass_dk, stroke=P.ink, sw=2),
            line(-28, 4, 28, 4, stroke=P.gold_lt, sw=2)]


def flame():
    return [path("M0,-30 Q14,-10 10,4 Q6,14 0,14 Q-6,14 -10,4 Q-14,-10 0,-30 Z", fill="#ffb43c", stroke="#c8643b", sw=2.5),
            path("M0,-14 Q6,-2 4,6 Q0,10 -4,6 Q-6,-2 0,-14 Z", fill="#fff1a8")]


def page5(art):
    end = 20
    x, y, w, h = WIN
    sx, sy, sw_, sh = SLOT
    drawer_pic = pic("lantern_drawer", (-36, -28, 72, 52), drawer())["picture"]
    flame_pic = pic("lantern_flame", (-16, -33, 32, 50), flame())["picture"]
    flicker = {"frames": 12, "loop": True, "autoplay": True, "mouse": False, "children": [
        {"picture": flame_pic, "keys": [{"frame": 1, "scaleY": 1, "rotation": 0}, {"frame": 4, "scaleY": 1.12, "rotation": 4},
                                        {"frame": 8, "scaleY": 0.94, "rotation": -4}, {"frame": 12, "scaleY": 1, "rotation": 0}]}]}
    glint = {"frames": 12, "autoplay": True, "mouse": False, "children": [
        {"picture": pic("lantern_glint", (-12, -70, 24, 140), [poly([(-4, -70), (12, -70), (4, 70), (-12, 70)], fill=P.white)])["picture"],
         "y": y + h / 2, "alpha": 0.7, "mask": [LENS[0] - LENS[3], LENS[1] - LENS[3], 2 * LENS[3], 2 * LENS[3]],
         "keys": [{"frame": 1, "x": x - 20}, {"frame": 12, "x": x + w + 20}]}]}
    closed_y, open_y = sy + 2, sy + 40
    children = base(5, "Lantern") + [
        {"shape": {"rect": [sx, sy, sw_, sh], "fill": "#1a120b"}},
        {"picture": pic("lantern_halo", (-130, -130, 260, 260),
                        [circle(0, 0, 128, fill="#ffd166", opacity=0.25), circle(0, 0, 86, fill="#ffd166", opacity=0.3)])["picture"],
         "x": 350, "y": 232, "frames": [3, end], "keys": [{"frame": 3, "scale": 0.2, "alpha": 0, "ease": "out"}, {"frame": 10, "scale": 1, "alpha": 1}]},
        pic("lantern_back", (290, 160, 120, 226), lantern_back()),
        {"symbol": "Item12_14", "x": 350, "y": 262, "scale": 1.45, "mouse": False, "frames": [3, end],
         "keys": [{"frame": 3, "y": 226, "alpha": 0, "ease": "out"}, {"frame": 5, "y": 262, "alpha": 1}]},
        {"symbol": "L12Flame", "x": 350, "y": 222, "frames": [3, end],
         "keys": [{"frame": 5, "scale": 0.1, "ease": "out"}, {"frame": 9, "scale": 1}]},
        # one thing at a time, in its order: the faint lens in the empty ring first, then the candle
        # on its cup once the glass is in
        {"symbol": "Item12_1", "x": LENS[0], "y": LENS[1], "scale": 1.5, "alpha": 0.3, "mouse": False, "frames": [1, 1]},
        {"symbol": "Item12_14", "x": 350, "y": 262, "scale": 1.45, "alpha": 0.3, "mouse": False, "frames": [2, 2]},
        pic("lantern_glass", (LENS[0] - LENS[3], LENS[1] - LENS[3], 2 * LENS[3], 2 * LENS[3]), glass(), frames=[2, end]),
        {"symbol": "L12LanternGlint", "frames": [2, 2]},
        {"picture": drawer_pic, "x": 350, "y": closed_y, "mask": [280, 298, 140, 100],
         "keys": [{"frame": 10, "y": closed_y, "ease": "out"}, {"frame": 18, "y": open_y}]},
        pic("lantern_frame", (284, 94, 132, 250), lantern_frame()),
        {"picture": drawer_pic, "x": 350, "y": open_y, "frames": [10, end], "mask": [280, 332, 140, 60],
         "keys": [{"frame": 10, "y": closed_y, "ease": "out"}, {"frame": 18, "y": open_y}]},
        {"symbol": "Item12_30", "name": "obj30_0", "x": 352, "y": 338, "scale": 1.15, "rotation": 60, "frames": [end, end]},
        area(292, 160, 116, 140, name="hitMc", frames=[1, 1]),
        area(292, 160, 116, 140, name="hitMc1", frames=[2, 2]),
    ]
    labels = {"a1": 1, "a2": 2, "a3": 3, "a4": end}
    return {"L12Page5": {"frames": end, "labels": labels, "children": children},
            "L12Flame": flicker, "L12LanternGlint": glint}


# ---------------------------------------------------------------- page 6: the parcel

BOXR = (250, 150, 200, 200)
STRING = "#f7efdc"
TISSUE = "#f3d9dc"


def parcel_inside():
    x, y, w, h = BOXR
    folds = [path(f"M{x + 20 + i * 36},{y + 30 + (i % 2) * 40} q18,20 8,46 t12,50", stroke="#d9b3b8", sw=2.5)
             for i in range(5)]
    return [rect(x + 6, y + 10, w, h, r=6, fill=P.ink, opacity=0.25),
            rect(x, y, w, h, r=4, fill=P.kraft_dk, stroke=P.ink, sw=3),
            rect(x + 10, y + 10, w - 20, h - 20, r=3, fill="#6f4f2a"),
            path(f"M{x + 14},{y + 30} Q{x + 60},{y + 12} {x + 100},{y + 26} Q{x + 150},{y + 10} {x + 188},{y + 28} "
                 f"L{x + 186},{y + 180} Q{x + 140},{y + 192} {x + 100},{y + 178} Q{x + 50},{y + 194} {x + 14},{y + 176} Z",
                 fill=TISSUE, stroke=P.ink, sw=2.5),
            folds]


def flap(points, shade):
    return [poly(points, fill=shade, stroke=P.ink, sw=3),
            poly([(px * 0.8, py * 0.8) for px, py in points], fill=P.kraft_lt, opacity=0.35)]


def string_piece(x1, y1, x2, y2):
    """A length of the twine round the parcel: thick, outlined and twisted, so that it reads as the
    thing to cut."""
    length = max(abs(x2 - x1), abs(y2 - y1))
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    twists = [line(x1 + ux * t - uy * 4 + ux * 3, y1 + uy * t + ux * 4 + uy * 3,
                   x1 + ux * t + uy * 4 - ux * 3, y1 + uy * t - ux * 4 - uy * 3, stroke="#b9a27a", sw=1.8)
              for t in range(8, int(length) - 4, 11)]
    return [tube(f"M{x1},{y1} L{x2},{y2}", STRING, 10, sw=2.5), twists]


def knot():
    """The bow the twine is tied in, a small wax seal on its knot."""
    return [path("M0,0 Q-30,-30 -38,-8 Q-34,10 0,0 Z", fill=STRING, stroke=P.ink, sw=3),
            path("M0,0 Q30,-30 38,-8 Q34,10 0,0 Z", fill=STRING, stroke=P.ink, sw=3),
            path("M-6,-4 Q-22,-18 -30,-8 M6,-4 Q22,-18 30,-8", stroke="#b9a27a", sw=2),
            path("M0,0 L-16,30 M0,0 L18,28", stroke=P.ink, sw=11), path("M0,0 L-16,30 M0,0 L18,28", stroke=STRING, sw=6),
            circle(0, 0, 10, fill="#b8323f", stroke=P.ink, sw=2.5),
            circle(0, 0, 6, fill="#9e2f3f"),
            shine("M-6,-5 Q-4,-8 0,-8", 1.6, 0.6)]


TAG = (404, 300)  # the paper tag tied to the bow


def tag():
    """A paper tag on the twine, a pair of scissors drawn over a dashed line: cut with scissors."""
    tx, ty = TAG
    return [path(f"M{tx - 46},{ty - 44} Q{tx - 30},{ty - 26} {tx - 22},{ty - 14}", stroke="#b9a27a", sw=2.5),
            poly([(tx - 26, ty - 18), (tx + 30, ty - 18), (tx + 40, ty), (tx + 30, ty + 18), (tx - 26, ty + 18)],
                 fill=P.paper, stroke=P.ink, sw=2.5),
            circle(tx + 28, ty, 3.5, fill=P.kraft_dk, stroke=P.ink, sw=1.5),
            [line(tx - 20 + k * 8, ty + 11, tx - 16 + k * 8, ty + 11, stroke=P.ink, sw=2) for k in range(6)]]


def page6(art):
    end = 20
    x, y, w, h = BOXR
    cx, cy = x + w / 2, y + h / 2
    half = w / 2
    flaps = {  # name: (points around the hinge, hinge position, scale key)
        "left": ([(0, -half), (0, half), (half, 0)], (x, cy), "scaleX"),
        "right": ([(0, -half), (0, half), (-half, 0)], (x + w, cy), "scaleX"),
        "top": ([(-half, 0), (half, 0), (0, half)], (cx, y), "scaleY"),
        "bottom": ([(-half, 0), (half, 0), (0, -half)], (cx, y + h), "scaleY"),
    }
    children = base(6, "Parcel") + [pic("parcel_inside", (x - 2, y - 2, w + 12, h + 16), parcel_inside())]
    for i, (name, (points, (hx, hy), key)) in enumerate(flaps.items()):
        shade = P.kraft if name in ("top", "bottom") else "#b98f5a"
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        box = (min(xs) - 3, min(ys) - 3, max(xs) - min(xs) + 6, max(ys) - min(ys) + 6)
        start = 8 + i * 2
        children.append({"picture": pic(f"parcel_flap_{name}", box, flap(points, shade))["picture"], "x": hx, "y": hy,
                         "keys": [{"frame": start, key: 1, "ease": "in"}, {"frame": start + 6, key: -0.5}]})
    pieces = [("up", (cx, y + 4, cx, cy - 14), (0, -60)), ("down", (cx, cy + 14, cx, y + h - 4), (0, 60)),
              ("west", (x + 4, cy, cx - 14, cy), (-60, 0)), ("east", (cx + 14, cy, x + w - 4, cy), (60, 0))]
    for name, (x1, y1, x2, y2), (dx, dy) in pieces:
        box = (min(x1, x2) - 8, min(y1, y2) - 8, abs(x2 - x1) + 16, abs(y2 - y1) + 16)
        children.append({"picture": pic(f"parcel_string_{name}", box, string_piece(x1, y1, x2, y2))["picture"],
                         "frames": [1, 9],
                         "keys": [{"frame": 4, "x": 0, "y": 0, "alpha": 1, "ease": "in"},
                                  {"frame": 9, "x": dx, "y": dy, "alpha": 0}]})
    children += [
        {"picture": pic("parcel_knot", (-42, -34, 84, 70), knot())["picture"], "x": cx, "y": cy, "frames": [1, 9],
         "keys": [{"frame": 4, "x": cx, "y": cy, "rotation": 0, "alpha": 1, "ease": "in"},
                  {"frame": 9, "x": cx + 30, "y": cy + 70, "rotation": 40, "alpha": 0}]},
        {"picture": pic("parcel_tag", (TAG[0] - 50, TAG[1] - 48, 94, 70), tag())["picture"], "frames": [1, 9],
         "keys": [{"frame": 4, "x": 0, "y": 0, "alpha": 1, "ease": "in"}, {"frame": 9, "x": 40, "y": 60, "alpha": 0}]},
        {"symbol": "Item12_30", "x": TAG[0] + 2, "y": TAG[1] - 3, "scale": 0.42, "rotation": -90, "mouse": False,
         "frames": [1, 1]},
        {"symbol": "Item12_30", "scale": 1.9, "mouse": False, "frames": [2, 7],
         "keys": [{"frame": 2, "x": cx + 90, "y": cy - 40, "rotation": -20, "alpha": 0, "ease": "out"},
                  {"frame": 4, "x": cx + 28, "y": cy - 18, "rotation": -40, "alpha": 1},
                  {"frame": 7, "x": cx + 120, "y": cy - 60, "alpha": 0}]},
        {"symbol": "Item12_31", "name": "obj31_0", "x": cx, "y": cy + 4, "scale": 1.9, "rotation": -15, "frames": [end, end]},
        area(cx - 70, cy - 70, 140, 140, name="hitMc", frames=[1, 1]),
    ]
    return {"L12Page6": {"frames": end, "labels": {"a1": 1, "a2": 2, "a3": end}, "children": children}}

