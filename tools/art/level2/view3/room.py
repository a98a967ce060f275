"""The chart corner's wall and the view clip: a ship's wheel on the bulkhead, a framed chart,
the spots and the parrot's cage."""
from artkit.svg import circle, line, path, rect, shadow
from artkit.symbols import clip, inst, pic

from art.shell.room_cabin import wheel
from ..kit import INK, P, beams, deck, planks, rail, room, rug, wainscot, wall_shade

VIEW = 3


def chart():
    x, y, w, h = 72, 96, 130, 96
    return [rect(x + 4, y + 6, w, h, r=4, fill=INK, opacity=0.3),
            rect(x, y, w, h, r=4, fill=P.brass_dk, stroke=INK),
            rect(x + 8, y + 8, w - 16, h - 16, fill=P.cream, stroke=INK, sw=2),
            # a plain sea chart (a coast and waves): no route, no mark, nothing to read as a clue
            path(f"M{x + 8},{y + 60} Q{x + 30},{y + 50} {x + 40},{y + 64} Q{x + 52},{y + 80} {x + 8},{y + 84}",
                 fill=P.cream_dk, stroke=P.sea, sw=2),
            path(f"M{x + 60},{y + 34} q10,-8 20,0 q10,8 20,0", stroke=P.sea_lt, sw=2),
            path(f"M{x + 70},{y + 62} q8,-6 16,0 q8,6 16,0", stroke=P.sea_lt, sw=2)]


def background():
    defs = [wall_shade("v3Shade")]
    parts = [planks(0, 56, 800, 262, seed=44), rect(0, 56, 800, 206, fill="url(#v3Shade)"), beams(), rail(),
             wainscot(seed=70), deck(), rug(360, 404, 200, 320),
             chart(), wheel(360, 150, 44),
             # the cage's hook in the deckhead
             path("M560,40 L560,64", stroke=INK, sw=6), path("M560,40 L560,64", stroke=P.brass_dk, sw=3),
             circle(560, 68, 6, stroke=P.brass_dk, sw=3)]
    return room("view3/room.svg", parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False), art.spots(VIEW),
                                    inst(art.c.prop("flight"), name="flight")])}
