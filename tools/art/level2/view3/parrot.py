"""The flight: the captain's parrot in its hanging brass cage, clutching the launcher's firing
cartridge. The cage key (item 18) opens the padlock; offered the ship's biscuit (item 19) at the
door, the parrot flies out onto the cage's top with it and lets the cartridge (item 20) fall."""
from artkit.svg import circle, ellipse, group, line, path, picture, poly, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, dashed, hint_rect, hint_ring

CX = 560
TOP, BOTTOM = 112, 300        # the cage's dome and its base ring
HALF = 54                     # half its width
LOCK = (CX, 262)              # the padlock on the door
DISH = (CX, 236)              # where the biscuit is offered
PERCH = (CX, 222)             # where the parrot sits inside
ROOF = (474, 250)             # where it lands: on the brass rail beside the cage
FEATHER = "#d1495b"
WING, WING_DK = "#3f73b8", "#274c80"


def parrot(pose):
    """The parrot facing left, its feet at the origin; pose: "sit", "fly" or "eat"."""
    parts = [path("M6,-10 L22,20 L12,22 L2,-4 Z", fill=WING, stroke=INK, sw=2.5)]  # tail
    if pose == "fly":
        parts.append(path("M4,-30 Q20,-70 40,-62 Q30,-40 14,-22 Z", fill=WING, stroke=INK, sw=2.5))
        parts.append(path("M10,-40 Q22,-58 34,-58", stroke="#e9b730", sw=3))
    parts += [ellipse(0, -24, 15, 22, fill=FEATHER, stroke=INK, sw=2.5),
              circle(-4, -48, 13, fill=FEATHER, stroke=INK, sw=2.5),
              ellipse(-8, -49, 6, 7, fill=P.cream_lt, stroke=INK, sw=1.5),
              circle(-9, -50, 2.4, fill=INK),
              path("M-16,-52 Q-28,-50 -24,-38 Q-20,-44 -14,-44 Z", fill="#3a3550", stroke=INK, sw=2),
              path("M-14,-44 Q-20,-40 -18,-36", stroke=P.cream_dk, sw=2)]
    if pose != "fly":
        parts.append(path("M8,-36 Q16,-16 6,2 Q-2,-12 0,-30 Z", fill=WING, stroke=INK, sw=2.5))
        parts.append(path("M6,-30 Q10,-20 6,-10", stroke="#e9b730", sw=3))
    parts += [path("M-5,-3 L-7,2 M3,-3 L5,2", stroke="#3a3550", sw=3)]
    return parts


def cage_back():
    return [ellipse(CX, BOTTOM + 30, HALF * 0.9, 6, fill=INK, opacity=0.2),
            path(f"M{CX},64 L{CX},{TOP - 30}", stroke=P.brass_dk, sw=3),
            circle(CX, TOP - 34, 6, stroke=P.brass_dk, sw=3),
            path(f"M{CX - HALF},{BOTTOM} L{CX - HALF},{TOP + 20} Q{CX - HALF},{TOP - 20} {CX},{TOP - 28} "
                 f"Q{CX + HALF},{TOP - 20} {CX + HALF},{TOP + 20} L{CX + HALF},{BOTTOM} Z", fill="#000000", opacity=0.12),
            line(CX - 40, PERCH[1] + 2, CX + 40, PERCH[1] + 2, stroke=P.brass_dk, sw=5)]


def bars():
    parts = [path(f"M{CX - HALF},{TOP + 20} Q{CX - HALF},{TOP - 20} {CX},{TOP - 28} Q{CX + HALF},{TOP - 20} {CX + HALF},{TOP + 20}",
                  stroke=P.brass, sw=5)]
    for i in range(-4, 5):
        x = CX + i * HALF / 4.5
        top = TOP + 20 - (TOP + 48 - TOP) * (1 - (i / 4.5) ** 2) if abs(i) < 5 else TOP + 20
        if abs(i) in (0, 1):
            continue  # the door's opening
        parts.append(line(x, top, x, BOTTOM, stroke=P.brass_dk, sw=3))
    parts += [rect(CX - HALF - 6, BOTTOM, 2 * HALF + 12, 14, r=5, fill=P.brass, stroke=INK, sw=2.5),
              rect(CX - HALF - 2, TOP + 60, 2 * HALF + 4, 6, r=3, fill=P.brass, stroke=INK, sw=2),
              rect(CX - HALF - 2, TOP + 20, 2 * HALF + 4, 6, r=3, fill=P.brass, stroke=INK, sw=2)]
    return parts


def door(open_):
    x0, x1, y0, y1 = CX - 24, CX + 24, TOP + 60, BOTTOM
    bars_ = [line(x, y0, x, y1, stroke=P.brass_dk, sw=3) for x in (x0 + 8, CX, x1 - 8)]
    frame = rect(x0, y0, x1 - x0, y1 - y0, r=3, stroke=P.brass, sw=4)
    d = group([frame, bars_], transform=f"translate({x0},0) scale(0.25,1) translate({-x0},0)" if open_ else None)
    return d


def padlock(open_):
    x, y = LOCK
    shackle = (f"M{x - 8},{y - 2} L{x - 8},{y - 12} Q{x},{y - 22} {x + 8},{y - 12} L{x + 8},{y - 2 - (8 if open_ else 0)}")
    return [path(shackle, stroke=INK, sw=7), path(shackle, stroke="#dde4e7", sw=3),
            rect(x - 12, y - 4, 24, 20, r=4, fill=P.brass, stroke=INK, sw=2.5), circle(x, y + 5, 3, fill=INK)]


def prop(art):
    back = picture("level2/view3/cage_back.svg", (CX - HALF - 10, 56, 2 * HALF + 20, BOTTOM - 20), cage_back())
    front = picture("level2/view3/cage_bars.svg", (CX - HALF - 8, TOP - 32, 2 * HALF + 16, BOTTOM - TOP + 48), bars())
    shut = picture("level2/view3/cage_door.svg", (CX - 28, TOP + 56, 56, BOTTOM - TOP - 52), door(False))
    ajar = picture("level2/view3/cage_door_open.svg", (CX - 28, TOP + 56, 56, BOTTOM - TOP - 52), door(True))
    locked = picture("level2/view3/cage_lock.svg", (LOCK[0] - 16, LOCK[1] - 26, 32, 46), padlock(False))
    unlocked = picture("level2/view3/cage_lock_open.svg", (LOCK[0] - 16, LOCK[1] - 34, 32, 54), padlock(True))
    sit = picture("level2/view3/parrot_sit.svg", (-32, -66, 60, 90), parrot("sit"))
    fly = picture("level2/view3/parrot_fly.svg", (-32, -76, 78, 100), parrot("fly"))
    eat = picture("level2/view3/parrot_eat.svg", (-32, -66, 60, 90), parrot("eat"))
    hint1 = picture("level2/view3/cage_hint_key.svg", (LOCK[0] - 26, LOCK[1] - 26, 52, 52), [hint_ring(LOCK[0], LOCK[1] + 4, 20)])
    hint2 = picture("level2/view3/cage_hint_biscuit.svg", (DISH[0] - 24, DISH[1] - 24, 48, 48),
                    [hint_rect(DISH[0] - 18, DISH[1] - 18, 36, 36, 8)])
    last = 26
    sx, sy = PERCH
    rx, ry = ROOF
    return clip([
        pic(back, mouse=False),
        # the parrot on its perch clutching the cartridge, then up and out onto the roof
        inst(art.c.item(20), x=sx - 4, y=sy - 6, scale=0.5, rotation=-60, frames=[1, 8], mouse=False),
        pic(sit, x=sx, y=sy, frames=[1, 6], mouse=False),
        pic(fly, x=sx, y=sy, frames=[7, 18], mouse=False,
            keys=[{"frame": 7, "x": sx, "y": sy}, {"frame": 11, "x": sx - 20, "y": sy + 10, "ease": "out"},
                  {"frame": 15, "x": sx - 70, "y": sy - 40}, {"frame": 18, "x": rx, "y": ry, "ease": "in"}]),
        pic(eat, x=rx, y=ry, frames=[19, last], mouse=False),
        inst(art.c.item(19), x=rx - 22, y=ry - 40, scale=0.4, frames=[19, last], mouse=False),
        inst(art.c.item(19), x=DISH[0], y=DISH[1], scale=0.6, frames=[3, 8], mouse=False),
        inst(art.c.item(20), name="obj20_0", x=CX + 10, y=BOTTOM - 14, scale=0.7, rotation=80, frames="a4"),
        inst(art.c.item(20), x=sx - 4, y=sy, scale=0.55, frames=[9, last - 1], mouse=False,
             keys=[{"frame": 9, "y": sy, "rotation": -60}, {"frame": 15, "y": BOTTOM - 14, "x": CX + 10, "rotation": 80, "ease": "in"}]),
        pic(front, mouse=False),
        pic(shut, frames=[1, 3], mouse=False),
        pic(ajar, frames=[4, last], mouse=False),
        pic(locked, frames="a1", mouse=False),
        pic(unlocked, frames=[2, 4], mouse=False, keys=[{"frame": 2, "y": 0}, {"frame": 4, "y": 30, "alpha": 0, "ease": "in"}]),
        pic(hint1, frames="a1", mouse=False), pic(hint2, frames="a2", mouse=False),
        area((LOCK[0] - 40, LOCK[1] - 36, 80, 72), name="hitMc", frames="a1"),
        area((DISH[0] - 48, DISH[1] - 60, 96, 100), name="hitMc1", frames="a2"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def build(art):
    return {art.c.prop("flight"): prop(art)}
