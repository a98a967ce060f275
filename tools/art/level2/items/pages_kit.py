"""What every inspection page of the cabin shares: a navy card with brass corners in the middle
of the play area (160..540 × 80..400, the close button on its top-right corner), a name tab with
rope ends, and helpers that write a page's pictures and place them as children (clues:
artkit.wheels.glyph_row)."""
from artkit.palette import CABIN_THINGS as P
from artkit.svg import circle, path, picture, rect
from artkit.wheels import clue_plate as kit_plate

from .glyphs import COLOURS

CARD = (160, 80, 380, 320)
CX, CY = 350, 250  # where the inspected thing stands
FACE = "#f6eedb"
FACE_DK = "#e8dcc0"


def card():
    x, y, w, h = CARD
    return [
        rect(x + 4, y + 8, w, h, r=18, fill=P.ink, opacity=0.35),
        rect(x, y, w, h, r=18, fill=P.navy, stroke=P.ink, sw=3),
        rect(x + 5, y + 5, w - 10, 8, r=4, fill=P.navy_lt, opacity=0.7),
        rect(x + 12, y + 14, w - 24, h - 26, r=10, fill=FACE, stroke=P.navy_dk, sw=3),
        rect(x + 20, y + h - 46, w - 40, 24, r=8, fill=FACE_DK, opacity=0.6),
        # a faint compass rose in the face, and a rope along the bottom
        path(f"M{x + 40},{y + h - 30} q14,-8 28,0 t28,0 t28,0", stroke=P.canvas, sw=3, opacity=0.5),
        path(f"M{x + w - 124},{y + h - 30} q14,-8 28,0 t28,0 t28,0", stroke=P.canvas, sw=3, opacity=0.5),
        [circle(px, py, 5, fill=P.brass, stroke=P.ink, sw=2) for px, py in
         ((x + 10, y + 10), (x + 10, y + h - 10), (x + w - 10, y + h - 10))],
    ]


def tab():
    return [rect(262, 64, 176, 30, r=12, fill=P.navy, stroke=P.ink, sw=3),
            rect(268, 68, 164, 8, r=4, fill=P.navy_lt, opacity=0.8),
            circle(276, 79, 3.5, fill=P.brass, stroke=P.brass_dk, sw=1),
            circle(424, 79, 3.5, fill=P.brass, stroke=P.brass_dk, sw=1)]


def caption(value):
    return {"text": {"value": value, "font": "Comfortaa-Bold", "size": 15, "color": P.cream, "align": "center",
                     "width": 160}, "x": 270, "y": 70}


def pic(name, box, parts, **child):
    """Write level2/pages/<name>.svg with the viewBox box and return its child placement."""
    return {"picture": picture(f"level2/pages/{name}.svg", box, parts), **child}


def base(title):
    """The card, the tab and the page's name: the bottom of every page."""
    return [pic("card", (150, 60, 400, 360), card()), pic("tab", (258, 60, 184, 38), tab()), caption(title)]


def clue_plate(lock, n, x, y, cell=50):
    """Behind a clue's answer: a plate in the lock's colour, as wide as n glyphs."""
    return kit_plate(COLOURS[str(lock)], n, x, y, cell, FACE)
