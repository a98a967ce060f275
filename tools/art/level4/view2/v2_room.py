"""View 2, the bell loft: the backdrop and the places of its spots and its pickup."""
from artkit.palette import TOWER as P
from artkit.svg import circle, ellipse, line, path, picture, poly, rect, shadow
from artkit.symbols import clip, inst, pic

from ..walls import beam, boards, shade, stones, vignette

VIEW = 2
FLOOR = 372


def great_bell():
    """The tower's bell in its oak headstock, hung from the roof beam."""
    return [rect(250, 26, 200, 22, r=4, fill=P.oak, stroke=P.oak_dk),
            [rect(x, 26, 14, 40, fill=P.iron, stroke=P.ink, sw=2.5) for x in (300, 386)],
            path("M350,54 Q292,60 286,130 Q282,166 258,178 L442,178 Q418,166 414,130 Q408,60 350,54 Z", fill=P.copper,
                 stroke=P.ink, sw=3),
            ellipse(350, 178, 92, 12, fill=P.copper_dk, stroke=P.ink, sw=3),
            path("M302,80 Q296,120 298,160", stroke=P.copper_lt, sw=6, opacity=0.7),
            [line(268, y, 432, y, stroke=P.copper_dk, sw=3) for y in (150, 160)],
            # the bell rope, falling past the hoist
            path("M428,60 Q460,90 452,240", stroke=P.ink, sw=6), path("M428,60 Q460,90 452,240", stroke="#c9a06a", sw=3)]


def backdrop():
    defs = [shade("v2S"), vignette("v2V")]
    parts = [stones(0, 0, 800, FLOOR, course=42, block=124, seed=11),
             rect(0, 0, 800, FLOOR, fill="url(#v2S)"),
             beam(0, 18, 800, 18, 30), beam(10, 0, 10, FLOOR, 22), beam(790, 0, 790, FLOOR, 22),
             boards(FLOOR, 480, vanish=350, n=10, seed=4),
             rect(0, FLOOR - 6, 800, 10, fill=P.stone_dk, stroke=P.iron_dk, sw=2.5),
             great_bell(),
             # the beam the hoist hangs from
             beam(240, 206, 460, 206, 18),
             # the wall shelf's brackets (the shelf and what lies on it are spot 7)
             [path(f"M{x},176 L{x},196 L{x + 16},176 Z", fill=P.oak, stroke=P.oak_dk, sw=2.5) for x in (92, 172)],
             rect(0, 0, 800, 480, fill="url(#v2V)")]
    return picture("level4/view2/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(backdrop(), mouse=False), art.spots(VIEW),
                                    inst(art.c.item(21), name="obj21_0", x=250, y=396, scale=0.95, rotation=24)])}
