"""Page 3, the captain's letter with four signal flags (the flag locker's code), page 4, the
biscuit tin whose lid comes off on a ship's biscuit, and page 5, the log book whose last course is
four compass arrows (the sea chest's code). The clues draw the table's answers with the locks'
own glyphs."""
from artkit.palette import CABIN_THINGS as P
from artkit.svg import circle, ellipse, line, path, poly, rect, stroke
from artkit.symbols import area
from artkit.wheels import glyph_row

from .draw_things import quarter
from .pages_kit import CX, FACE, base, clue_plate, pic

INK_PEN = "#3a3550"


def writing(x0, y0, widths, gap=14, colour=INK_PEN):
    """Lines of handwriting: wavy pen strokes."""
    out = []
    for i, w in enumerate(widths):
        d = f"M{x0},{y0 + i * gap}" + " q3,-5 6,0 t6,0" * int(w / 12)
        out.append(stroke(d, colour, 1.8, 0.75))
    return out


def page3(art):
    sheet = [rect(212, 112, 276, 262, r=3, fill=P.paper, stroke=P.ink, sw=3),
             rect(220, 120, 260, 246, fill=FACE, opacity=0.4),
             path("M212,112 L238,112 L212,138 Z", fill=P.paper_dk, stroke=P.ink, sw=2),
             writing(240, 146, [200, 170, 190]),
             # a little sketch of the flag locker's four wheels, an arrow down to the flags
             rect(300, 196, 100, 30, r=4, fill="none", stroke=INK_PEN, sw=2),
             [rect(306 + i * 24, 201, 18, 20, r=3, fill="none", stroke=INK_PEN, sw=1.6) for i in range(4)],
             path("M350,230 L350,246 M344,240 L350,247 L356,240", stroke=INK_PEN, sw=2),
             clue_plate(7, 4, CX, 286, 56),
             writing(260, 340, [150]),
             # the red wax seal, broken
             circle(446, 344, 14, fill=P.red, stroke=P.red_dk, sw=2.5), path("M440,336 L452,352", stroke=P.red_dk, sw=2)]
    page = {"labels": {"a1": 1}, "children": base("Captain's letter") + [pic("letter_sheet", (208, 108, 284, 270), sheet)]
            + glyph_row(art, "7", CX, 286, 56, 1.2)}
    return {art.c.page(3): page}


def tin(open_):
    body = [ellipse(350, 352, 112, 14, fill=P.ink, opacity=0.2),
            ellipse(350, 338, 100, 28, fill=P.green_dk, stroke=P.ink, sw=3),
            rect(250, 228, 200, 110, fill=P.green, stroke=P.ink, sw=3),
            ellipse(350, 338, 100, 28, fill="none", stroke=P.ink, sw=3),
            path("M250,262 Q350,290 450,262", stroke="#e3c267", sw=5),
            path("M250,300 Q350,328 450,300", stroke="#e3c267", sw=3)]
    if open_:
        body += [ellipse(350, 228, 100, 28, fill="#3d7a45", stroke=P.ink, sw=3),
                 ellipse(350, 232, 86, 20, fill="#2c5a33")]
    return body


def tin_lid():
    return [ellipse(350, 224, 106, 32, fill="#5fb46a", stroke=P.ink, sw=3),
            rect(244, 214, 212, 12, fill="#4f9d5b", stroke=P.ink, sw=2),
            ellipse(350, 214, 106, 30, fill="#5fb46a", stroke=P.ink, sw=3),
            ellipse(350, 212, 62, 16, fill="#e3c267", stroke=P.ink, sw=2.5),
            poly([(350, 200), (360, 212), (350, 224), (340, 212)], fill=P.red, stroke=P.ink, sw=2),
            path("M262,206 Q300,190 340,188", stroke="#ffffff", sw=3, opacity=0.6)]


def page4(art):
    last = 14
    closed = pic("tin_body", (236, 180, 228, 190), tin(False))
    opened = pic("tin_open", (236, 180, 228, 190), tin(True))
    lid = pic("tin_lid", (240, 180, 220, 60), tin_lid())
    page = {"frames": last, "labels": {"a1": 1, "a2": 2, "a3": last}, "children": base("Biscuit tin") + [
        {**closed, "frames": [1, 1]},
        {**opened, "frames": [2, last]},
        {"symbol": art.c.item(19), "name": "obj19_0", "x": CX, "y": 240, "scale": 1.6, "frames": "a3"},
        {**lid, "frames": [1, last - 1], "keys": [{"frame": 2, "x": 0, "y": 0, "rotation": 0},
                                                 {"frame": 6, "y": -40, "ease": "out"},
                                                 {"frame": 13, "x": 150, "y": 80, "rotation": 25, "alpha": 0}]},
        area(244, 178, 212, 72, name="clickmc", frames="a1"),
    ]}
    return {art.c.page(4): page}


def page5(art):
    book = [ellipse(350, 372, 150, 10, fill=P.ink, opacity=0.2),
            path("M190,128 L350,140 L510,128 L510,362 L350,372 L190,362 Z", fill=P.sea_dk, stroke=P.ink, sw=3),
            path("M198,120 Q280,112 346,132 L346,358 Q280,340 198,352 Z", fill=P.paper, stroke=P.ink, sw=3),
            path("M354,132 Q420,112 502,120 L502,352 Q420,340 354,358 Z", fill=P.paper, stroke=P.ink, sw=3),
            line(350, 134, 350, 362, stroke=P.paper_dk, sw=4),
            writing(214, 150, [110, 100, 116, 90, 110]),
            # the day's entry: a little course drawn on the right-hand page, then its four headings
            path("M372,160 L400,150 L430,170 L470,156", stroke=INK_PEN, sw=2),
            circle(470, 156, 4, fill=INK_PEN),
            writing(372, 212, [90, 60]),
            clue_plate(3, 4, 350, 300, 50)]
    page = {"labels": {"a1": 1}, "children": base("Log book") + [pic("log_book", (186, 108, 328, 276), book)]
            + glyph_row(art, "3", 350, 300, 50, 1.1)}
    return {art.c.page(5): page}


__all__ = ["page3", "page4", "page5", "quarter"]
