"""What every page shares: the card in the middle of the play area (160..540 × 80..400, the
close button on its top-right corner), a name tab, and the helpers that write a page's
pictures. Pages hold the inspected thing large at (350, 250)."""
from artkit.svg import circle, group, picture, poly, rect, star_points

from ..items.glyphs import symbol
from ..room import P, lock_colours

CARD = (160, 80, 380, 320)
CX, CY = 350, 252
FACE, FACE_DK = "#f3e7c9", "#d8c69c"


def card():
    x, y, w, h = CARD
    return [rect(x + 4, y + 8, w, h, r=18, fill=P.outline, opacity=0.4),
            rect(x, y, w, h, r=18, fill=P.violet, stroke=P.outline, sw=3),
            rect(x + 5, y + 5, w - 10, 8, r=4, fill=P.lilac, opacity=0.6),
            rect(x + 12, y + 14, w - 24, h - 26, r=10, fill=P.midnight_lt, stroke=P.gold_dk, sw=3),
            [poly(star_points(sx, sy, 4, 1.6), fill=P.parchment, opacity=0.5)
             for sx, sy in ((200, 120), (500, 130), (190, 360), (510, 350), (240, 380), (470, 108))],
            [circle(px, py, 4, fill=P.gold, stroke=P.gold_dk, sw=2) for px, py in
             ((x + 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9))]]


def tab():
    return [rect(262, 64, 176, 30, r=12, fill=P.violet, stroke=P.outline, sw=3),
            rect(268, 68, 164, 8, r=4, fill=P.lilac, opacity=0.7),
            circle(276, 79, 3, fill=P.gold, stroke=P.gold_dk, sw=1), circle(424, 79, 3, fill=P.gold, stroke=P.gold_dk, sw=1)]


def caption(value):
    return {"text": {"value": value, "font": "Comfortaa-Bold", "size": 15, "color": P.parchment, "align": "center",
                     "width": 160}, "x": 270, "y": 70, "mouse": False}


def page_pic(name, box, parts, defs=None):
    return picture(f"level3/pages/{name}.svg", box, parts, defs)


def base(title):
    return [{"picture": page_pic("card", (150, 60, 400, 360), card()), "mouse": False},
            {"picture": page_pic("tab", (258, 60, 184, 38), tab()), "mouse": False},
            caption(title)]


def answer_plate(lock_id, answer, cx, cy, cell=56, scale=1.2):
    """A clue's answer: the glyphs of the lock's answer in a row on a plate of the lock's colour."""
    col, light, dark = lock_colours(lock_id)
    w = len(answer) * cell + 16
    parts = [rect(cx - w / 2, cy - cell / 2 - 8, w, cell + 16, r=12, fill=col, stroke=dark, sw=3)]
    for i, a in enumerate(answer):
        x = cx - w / 2 + 8 + cell * (i + 0.5)
        parts += [rect(x - cell / 2 + 4, cy - cell / 2, cell - 8, cell, r=8, fill="#120f26", stroke=dark, sw=2),
                  group(symbol(lock_id, a), transform=f"translate({x},{cy}) scale({scale})")]
    return parts
