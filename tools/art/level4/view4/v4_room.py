"""View 4, the keeper's corner: the backdrop and the places of its spots and its pickup."""
from artkit.palette import TOWER as P
from artkit.svg import circle, line, path, picture, poly, rect, shadow
from artkit.symbols import clip, inst, pic

from ..walls import boards, shade, stones, vignette

VIEW = 4
FLOOR = 372
DESK_Y = 318


def window():
    """A narrow arched window: the sky and the roofs of the town below."""
    return [path("M344,200 L344,96 Q344,66 380,64 Q416,66 416,96 L416,200 Z", fill=P.stone_dk, stroke=P.ink),
            path("M352,194 L352,100 Q352,74 380,72 Q408,74 408,100 L408,194 Z", fill="#bfe0f0"),
            path("M352,170 L366,154 L380,166 L394,148 L408,160 L408,194 L352,194 Z", fill="#8aa6b8"),
            line(380, 72, 380, 194, stroke=P.iron, sw=4), line(352, 134, 408, 134, stroke=P.iron, sw=4),
            poly([(352, 194), (408, 194), (440, 320), (320, 320)], fill="#fff6d8", opacity=0.12)]


def desk():
    return [shadow(340, 376, 170, 9, 0.35),
            rect(180, DESK_Y, 320, 16, r=3, fill=P.oak_lt, stroke=P.oak_dk),
            rect(190, DESK_Y + 16, 300, 30, fill=P.oak, stroke=P.oak_dk),
            [rect(x, DESK_Y + 46, 16, FLOOR - DESK_Y - 46 + 4, fill=P.oak, stroke=P.oak_dk) for x in (192, 472)],
            [rect(x, DESK_Y + 22, 80, 18, r=3, fill=P.oak_lt, stroke=P.oak_dk, sw=2) for x in (224, 376)],
            # the strongbox's shelf (the box is spot 22)
            shadow(570, 220, 80, 6, 0.25),
            rect(496, 206, 150, 12, r=2, fill=P.oak_lt, stroke=P.oak_dk),
            [path(f"M{x},218 L{x},240 L{x + (14 if x < 570 else -14)},218", fill=P.oak, stroke=P.oak_dk, sw=2.5) for x in (510, 632)]]


def furnishings():
    """What makes the corner lived in: the keeper's coat on its peg, a framed picture of the tower,
    the chair at the desk. Nothing here can be taken."""
    coat = "#4a5a7a"
    return [rect(640, 70, 40, 10, r=3, fill=P.oak, stroke=P.oak_dk, sw=2.5), circle(660, 86, 5, fill=P.brass, stroke=P.ink, sw=2),
            path("M646,92 Q660,84 674,92 L690,200 Q660,212 630,200 Z", fill=coat, stroke=P.ink, sw=3),
            path("M660,92 L660,200", stroke="#34405a", sw=2.5), [circle(666, y, 3, fill=P.brass) for y in (120, 146, 172)],
            # the framed picture: the tower against the sky
            rect(250, 86, 70, 86, r=4, fill=P.oak_dk, stroke=P.ink, sw=3), rect(258, 94, 54, 70, fill="#bfe0f0"),
            rect(274, 112, 22, 52, fill=P.stone, stroke=P.stone_dk, sw=2), poly([(270, 112), (285, 98), (300, 112)], fill=P.copper, stroke=P.ink, sw=2),
            circle(285, 126, 6, fill=P.amber_lt, stroke=P.copper_dk, sw=2),
            # the chair, pushed in under the desk's left end
            rect(120, 250, 12, 122, r=3, fill=P.oak, stroke=P.oak_dk, sw=2.5), rect(180, 300, 10, 72, r=3, fill=P.oak, stroke=P.oak_dk, sw=2.5),
            rect(112, 296, 84, 12, r=3, fill=P.oak_lt, stroke=P.oak_dk, sw=2.5),
            rect(118, 252, 18, 44, r=3, fill=P.oak_lt, stroke=P.oak_dk, sw=2.5)]


def backdrop():
    defs = [shade("v4S"), vignette("v4V")]
    parts = [stones(0, 0, 800, FLOOR, course=42, block=124, seed=31),
             rect(0, 0, 800, FLOOR, fill="url(#v4S)"),
             boards(FLOOR, 480, vanish=350, n=10, seed=9),
             rect(0, FLOOR - 6, 800, 10, fill=P.stone_dk, stroke=P.iron_dk, sw=2.5),
             window(), furnishings(), desk(),
             rect(0, 0, 800, 480, fill="url(#v4V)")]
    return picture("level4/view4/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(backdrop(), mouse=False), art.spots(VIEW),
                                    inst(art.c.item(12), name="obj12_0", x=430, y=DESK_Y - 8, scale=0.8, rotation=-8)])}
