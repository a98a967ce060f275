"""View 5's two props. The ladder (leddermc) lies on the floor without its hook; the ladder hook
(item 27) dropped on its end hooks it onto the gallery rail (a2 to a3), and the gallery's shelf
(spot 27) can be reached. The lift (liftmc) is a brass cage in its shaft; once the call button
has been pressed (spot 25) it rises up through the dome (a2 to a3) and the level ends. Both take
no taps: the ladder's drop area is for the dragged hook only."""
import math

from artkit.svg import circle, group, line, path, picture, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, shadow

FOOT = (300, 446)
LENGTH = 280
LYING, STANDING = -85, -19
SHAFT_X, SHAFT_W = 300, 128
CAGE_TOP, CAGE_H = 196, 180


def ladder():
    """The ladder about its foot, standing up (its top at y = -LENGTH)."""
    parts = [rect(-22, -LENGTH, 8, LENGTH, r=3, fill=P.wood, stroke=P.wood_dk, sw=2.5),
             rect(14, -LENGTH, 8, LENGTH, r=3, fill=P.wood, stroke=P.wood_dk, sw=2.5)]
    parts += [rect(-16, -y, 32, 6, r=2, fill=P.wood_lt, stroke=P.wood_dk, sw=2) for y in range(20, LENGTH, 28)]
    return parts


def hook_on_top():
    return [path(f"M0,{-LENGTH} L0,{-LENGTH - 16} Q0,{-LENGTH - 30} 12,{-LENGTH - 30} Q22,{-LENGTH - 30} 22,{-LENGTH - 18}",
                 stroke=P.outline, sw=8),
            path(f"M0,{-LENGTH} L0,{-LENGTH - 16} Q0,{-LENGTH - 30} 12,{-LENGTH - 30} Q22,{-LENGTH - 30} 22,{-LENGTH - 18}",
                 stroke=P.iron_lt, sw=4)]


def cage():
    x, w = SHAFT_X + 8, SHAFT_W - 16
    parts = [rect(x, CAGE_TOP, w, CAGE_H, r=6, fill="#1a1030", stroke=P.gold_dk),
             rect(x, CAGE_TOP - 16, w, 18, r=4, fill=P.gold, stroke=P.gold_dk),
             rect(x, CAGE_TOP + CAGE_H - 14, w, 14, r=3, fill=P.gold, stroke=P.gold_dk),
             circle(x + w / 2, CAGE_TOP - 30, 10, fill=P.gold, stroke=P.gold_dk)]
    parts += [line(x + i * w / 6, CAGE_TOP + 4, x + i * w / 6, CAGE_TOP + CAGE_H - 14, stroke=P.gold, sw=3) for i in range(1, 6)]
    parts += [path(f"M{x + 6},{CAGE_TOP + 30 + i * 36} L{x + w - 6},{CAGE_TOP + 48 + i * 36} M{x + w - 6},{CAGE_TOP + 30 + i * 36} "
                   f"L{x + 6},{CAGE_TOP + 48 + i * 36}", stroke=P.gold_dk, sw=2) for i in range(4)]
    parts += [line(x + w / 2, CAGE_TOP - 40, x + w / 2, -10, stroke=P.iron_dk, sw=4)]
    return parts


def shaft():
    x, w = SHAFT_X, SHAFT_W
    return [rect(x, -10, w, 392, fill=P.dusk_dk, stroke=P.outline),
            [line(x + 6, -10, x + 6, 382, stroke=P.gold_dk, sw=5), line(x + w - 6, -10, x + w - 6, 382, stroke=P.gold_dk, sw=5)],
            [line(x, y, x + w, y, stroke=P.dusk, sw=3) for y in range(20, 380, 40)],
            rect(x - 10, 372, w + 20, 14, r=3, fill=P.gold_dk, stroke=P.outline)]


def build(art):
    lad = picture("level3/view5/ladder.svg", (-26, -LENGTH - 4, 52, LENGTH + 8), ladder())
    hook = picture("level3/view5/ladder_hook.svg", (-6, -LENGTH - 36, 34, 40), hook_on_top())
    fx, fy = FOOT
    a = math.radians(LYING)
    top = (fx + (LENGTH + 14) * math.sin(a), fy - (LENGTH + 14) * math.cos(a))
    labels = {"a1": 1, "a2": 2, "a3": 18}
    rise = [{"frame": 2, "rotation": LYING}, {"frame": 18, "rotation": STANDING, "ease": "out"}]
    ladder_clip = clip([
        pic(lad, x=fx, y=fy, rotation=LYING, frames=[1, 1], mouse=False),
        inst(art.c.prefix + "LadderStanding", x=fx, y=fy, frames=[2, 18], keys=rise, mouse=False),
        inst(art.c.item(27), x=top[0], y=top[1] - 6, scale=0.9, rotation=LYING, alpha=0.3, frames=[1, 1], mouse=False),
        area((max(4, top[0] - 20), top[1] - 50, 100, 80), name="hitMc", frames=[1, 1], mouse=False),
    ], frames=18, labels=labels, mouse=False)
    standing = clip([pic(lad, mouse=False), pic(hook, mouse=False)], mouse=False)
    sh = picture("level3/view5/lift_shaft.svg", (SHAFT_X - 12, -12, SHAFT_W + 24, 400), shaft())
    cg = picture("level3/view5/lift_cage.svg", (SHAFT_X, CAGE_TOP - 44, SHAFT_W, CAGE_H + 46), cage())
    up = [{"frame": 2, "y": 0}, {"frame": 30, "y": -420, "ease": "in"}]
    lift_clip = clip([pic(sh, mouse=False), pic(cg, frames=[1, 30], keys=up, mouse=False)],
                     frames=30, labels={"a1": 1, "a2": 2, "a3": 30}, mouse=False)
    return {art.c.prop("leddermc"): ladder_clip, art.c.prop("liftmc"): lift_clip, art.c.prefix + "LadderStanding": standing}
