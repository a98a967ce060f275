"""View 3, the gear gallery: the backdrop and the places of its spots."""
import math

from artkit.palette import TOWER as P
from artkit.svg import circle, gear_path, group, line, path, picture, rect, shadow
from artkit.symbols import clip, pic

from ..walls import beam, boards, shade, stones, vignette

VIEW = 3
FLOOR = 372


def gear(cx, cy, r, teeth, turn=0, fill=None):
    d = gear_path(cx, cy, r, r - 12, teeth)
    return group([path(d, fill=fill or P.copper, stroke=P.ink),
                  circle(cx, cy, r - 22, stroke=P.copper_dk, sw=6),
                  [line(cx, cy, cx + (r - 22) * math.cos(math.radians(a)), cy + (r - 22) * math.sin(math.radians(a)),
                        stroke=P.copper_dk, sw=7) for a in range(0, 360, 60)],
                  circle(cx, cy, 11, fill=P.stone_dk, stroke=P.ink)],
                 transform=f"rotate({turn},{cx},{cy})")


def backdrop():
    defs = [shade("v3S"), vignette("v3V")]
    parts = [stones(0, 0, 800, FLOOR, course=42, block=124, seed=21),
             rect(0, 0, 800, FLOOR, fill="url(#v3S)"),
             # the clockwork on the wall, behind everything
             gear(440, 104, 50, 12, 6), gear(700, 330, 56, 12, 4),
             beam(0, 190, 800, 190, 16),
             boards(FLOOR, 480, vanish=350, n=10, seed=7),
             rect(0, FLOOR - 6, 800, 10, fill=P.stone_dk, stroke=P.iron_dk, sw=2.5),
             # the door's stone arch (the door itself is spot 18)
             path("M496,372 L496,170 Q496,104 570,100 Q644,104 644,170 L644,372 Z", fill=P.stone_dk, stroke=P.ink, sw=3),
             path("M508,372 L508,174 Q508,116 570,112 Q632,116 632,174 L632,372 Z", fill="#1a1c22"),
             # the pendulum case's wall bracket and the gear train's plate
             rect(150, 180, 100, 8, r=2, fill=P.oak_dk),
             rect(0, 0, 800, 480, fill="url(#v3V)")]
    return picture("level4/view3/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(backdrop(), mouse=False), art.spots(VIEW)])}
