"""The skylight wall and the view clip: the skylight in the deckhead, a porthole (spot 16), a
shelf for the stone jug, a coil of rope; the launcher and its rocket stand under the skylight."""
from artkit.svg import circle, ellipse, line, path, rect, shadow
from artkit.symbols import clip, inst, pic

from ..kit import INK, P, beams, deck, planks, rail, room, rug, wainscot, wall_shade

VIEW = 4
SKY = (262, 4, 176, 60)   # the skylight's opening in the deckhead


def skylight():
    x, y, w, h = SKY
    return [rect(x - 10, y - 4, w + 20, h + 10, r=6, fill=P.brass_dk, stroke=INK),
            rect(x, y, w, h, r=3, fill="#141c38", stroke=INK, sw=2.5),
            [circle(x + 20 + 37 * i, y + 14 + 9 * (i % 2), 1.8, fill="#fbf4e0") for i in range(5)],
            [line(x + w / 3 * k, y, x + w / 3 * k, y + h, stroke=P.brass, sw=5) for k in (1, 2)],
            line(x, y + h / 2, x + w, y + h / 2, stroke=P.brass, sw=4)]


def background():
    defs = [wall_shade("v4Shade")]
    parts = [planks(0, 56, 800, 262, seed=12), rect(0, 56, 800, 206, fill="url(#v4Shade)"), beams(), skylight(),
             rail(), wainscot(seed=30), deck(), rug(350, 404, 220, 340),
             # the jug's wall shelf
             rect(78, 198, 120, 10, r=3, fill=P.red, stroke=INK, sw=2.5),
             [path(f"M{x},208 l10,18", stroke=P.red_dk, sw=5) for x in (92, 174)],
             # a coil of rope on the deck
             shadow(640, 424, 50, 8), ellipse(640, 410, 44, 14, fill="#d8c28e", stroke=INK),
             ellipse(640, 404, 32, 9, stroke="#a8904f", sw=3), ellipse(640, 402, 18, 5, stroke="#a8904f", sw=3)]
    return room("view4/room.svg", parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False),
                                    inst(art.c.prop("rocket"), name="rocket"),
                                    art.spots(VIEW),
                                    inst(art.c.prop("stone"), name="stone"),
                                    inst(art.c.item(8), name="obj8_0", x=540, y=393, rotation=30)])}
