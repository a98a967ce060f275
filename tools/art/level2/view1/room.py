"""The desk wall and the view clip: background, the spots, the magic lantern on the desk."""
from artkit.svg import circle, ellipse, line, path, poly, rect, shadow
from artkit.symbols import clip, inst, pic

from art.shell.room_cabin import porthole
from ..kit import FLOOR, INK, P, beams, deck, planks, rail, room, rug, wainscot, wall_shade

VIEW = 1
DESK = (130, 262, 300)   # left, top, width


def desk():
    x, top, w = DESK
    return [shadow(x + w / 2, FLOOR + 8, w * 0.56, 10, 0.35),
            rect(x, top, w, 16, r=4, fill=P.red, stroke=INK),
            rect(x + 12, top + 16, w - 24, FLOOR - top - 16, fill=P.red_dk, stroke=INK),
            # the drawer's opening (spot 1 covers it), the cupboard door on the right
            rect(x + 30, top + 24, 120, 40, r=3, fill="#3a1616"),
            rect(x + 170, top + 24, 104, 76, r=4, fill=P.red, stroke=INK, sw=2.5),
            rect(x + 180, top + 34, 84, 56, r=3, stroke=P.red_dk, sw=2.5),
            circle(x + 182, top + 62, 4, fill=P.brass, stroke=INK, sw=2),
            line(x + 12, top + 72, x + 160, top + 72, stroke=INK, sw=2.5),
            # a chart, a quill and an inkpot on the desk top
            path(f"M{x + 20},{top + 2} L{x + 28},{top - 14} L{x + 150},{top - 18} L{x + 146},{top - 2} Z", fill=P.cream,
                 stroke=INK, sw=2.5),
            path(f"M{x + 44},{top - 8} q8,-4 16,0 q8,4 16,0 M{x + 96},{top - 12} q8,-4 16,0 q8,4 16,0", stroke=P.sea_lt, sw=2),
            rect(x + 166, top - 16, 18, 16, r=4, fill=INK),
            path(f"M{x + 178},{top - 14} Q{x + 196},{top - 50} {x + 214},{top - 62} Q{x + 206},{top - 36} {x + 182},{top - 12} Z",
                 fill=P.cream, stroke=INK, sw=2)]


def background():
    defs = [wall_shade("v1Shade")]
    parts = [planks(0, 56, 800, 262, seed=0), rect(0, 56, 800, 206, fill="url(#v1Shade)"), beams(), rail(), wainscot(),
             deck(), rug(320, 404, 200, 320),
             porthole(236, 140, 34),
             # the screen's roller bar above the canvas (the canvas is spot 5)
             rect(432, 70, 176, 12, r=6, fill=P.brass_dk, stroke=INK, sw=2.5),
             [circle(x, 76, 7, fill=P.brass, stroke=INK, sw=2) for x in (432, 608)],
             desk()]
    return room("view1/room.svg", parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False), art.spots(VIEW),
                                    inst(art.c.prop("camera"), name="camera")])}
