"""The clock bulkhead's wall, and the view clip that places its spots and the net."""
from artkit.svg import circle, line, path, rect, shadow

from art.shell.room_cabin import life_ring
from ..kit import FLOOR, INK, P, beams, deck, planks, rail, room, rug, wainscot, wall_shade

VIEW = 2


def background():
    defs = [wall_shade("v2Shade")]
    parts = [planks(0, 56, 800, 262, seed=20), rect(0, 56, 800, 206, fill="url(#v2Shade)"), beams(),
             rail(), wainscot(seed=40), deck(), rug(330, 400, 220, 340),
             # the clock's wooden plaque and the panel under it, where the hatch hides
             life_ring(640, 128, 30),
             # a coat hook and a barometer-like brass fitting for the room's furniture
             circle(430, 96, 5, fill=P.brass, stroke=INK, sw=2), path("M430,100 q0,14 10,16", stroke=P.brass_dk, sw=4),
             line(0, 366, 800, 366, stroke=INK, sw=3)]
    return room("view2/room.svg", parts, defs)


def build(art):
    from artkit.symbols import clip, inst, pic
    return {art.c.view(VIEW): clip([pic(background(), mouse=False),
                                    art.spots(VIEW, first=[10]),
                                    inst(art.c.prop("stick"), name="stick")])}
