"""What every inspection page shares: the framed card in the middle of the play area
(160..540 × 80..400, the close button on its top-right corner), the name tab, and small helpers
that write a page's pictures and place them as children (clues: artkit.wheels.glyph_row)."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import at, circle, group, path, rect
from artkit.wheels import clue_plate as kit_plate

from . import write
from .glyphs import COLOURS

CARD = (160, 80, 380, 320)
CX, CY = 350, 248  # where the inspected thing stands
FACE = "#f6eedb"
FACE_DK = "#e8dcc0"
FRAME_DK = "#214d2c"


def leaf(x, y, length, angle, fill, opacity=1.0):
    d = (f"M0,0 Q{length * 0.45},{-length * 0.34} {length},{-length * 0.04} "
         f"Q{length * 0.5},{length * 0.22} 0,0 Z")
    return group([path(d, fill=fill, stroke=FRAME_DK, sw=2)], transform=at(x, y, angle), opacity=opacity)


def card():
    x, y, w, h = CARD
    return [
        rect(x + 4, y + 8, w, h, r=18, fill=P.ink, opacity=0.35),
        rect(x, y, w, h, r=18, fill=P.deep, stroke=P.ink, sw=3),
        rect(x + 5, y + 5, w - 10, 8, r=4, fill=P.leaf, opacity=0.6),
        rect(x + 12, y + 14, w - 24, h - 26, r=10, fill=FACE, stroke=FRAME_DK, sw=3),
        rect(x + 20, y + h - 46, w - 40, 24, r=8, fill=FACE_DK, opacity=0.6),
        # a fern in two corners, faded into the face
        [leaf(x + 22, y + h - 24, 58, a, P.fresh, 0.35) for a in (-20, -48, -76)],
        [leaf(x + w - 22, y + h - 24, 58, a, P.fresh, 0.35) for a in (-160, -132, -104)],
        [circle(px, py, 4, fill=P.brass, stroke=P.ink, sw=2) for px, py in
         ((x + 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9))],
    ]


def tab():
    return [rect(262, 64, 176, 30, r=12, fill=P.deep, stroke=P.ink, sw=3),
            rect(268, 68, 164, 8, r=4, fill=P.leaf, opacity=0.7),
            circle(276, 79, 3, fill=P.brass, stroke=P.brass_dk, sw=1),
            circle(424, 79, 3, fill=P.brass, stroke=P.brass_dk, sw=1)]


def caption(value):
    return {"text": {"value": value, "font": "Comfortaa-Bold", "size": 15, "color": P.cream, "align": "center",
                     "width": 160}, "x": 270, "y": 70}


def pic(name, box, parts, **child):
    """Write level1/pages/<name>.svg with the viewBox box and return its child placement."""
    rel = f"level1/pages/{name}.svg"
    write(rel, box, parts)
    return {"picture": rel, **child}


def base(page, title):
    """The card, the tab and the page's name: the bottom of every page."""
    return [pic("card", (150, 60, 400, 360), card()),
            pic("tab", (258, 60, 184, 38), tab()),
            caption(title)]


def clue_plate(lock, n, x, y, cell=50):
    """Behind a clue's answer: a plate in the lock's colour, as wide as n glyphs."""
    return kit_plate(COLOURS[lock], n, x, y, cell, FACE)
