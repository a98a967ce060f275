"""Page 3, the notebook: opened, turned to the pressed page and rubbed with the pencil until the
dice show; page 4, the glass jar whose lid unscrews and lets the hex key out."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import ellipse, group, line, path, poly, rect, shine, stroke, tube
from artkit.symbols import area
from artkit.wheels import glyph_row

from .pages_kit import base, clue_plate, pic

COVER, COVER_DK = P.deep, "#245530"
SPINE_X, TOP, BOTTOM = 350, 128, 372
PAGE_W = 166
LEAD = "#5b5f66"


def page_sheet(ruled=True):
    """One page, its inner edge on the origin (the spine), reaching to +x."""
    h = BOTTOM - TOP
    out = [rect(0, -h / 2, PAGE_W, h, r=4, fill=P.paper, stroke=P.ink, sw=3),
           rect(0, -h / 2 + 2, 10, h - 4, fill=P.paper_dk, opacity=0.5)]
    if ruled:
        out += [line(16, y, PAGE_W - 14, y, stroke="#9fc3d6", sw=1.4, opacity=0.7) for y in range(-96, 112, 18)]
        out.append(line(30, -h / 2 + 8, 30, h / 2 - 8, stroke="#e39a9a", sw=1.4, opacity=0.6))
    return out


def cover_outer():
    """The closed cover, its spine edge on the origin."""
    h = BOTTOM - TOP + 10
    return [rect(0, -h / 2, PAGE_W + 6, h, r=8, fill=COVER, stroke=P.ink, sw=3),
            rect(0, -h / 2, 18, h, r=4, fill=COVER_DK, stroke=P.ink, sw=2.5),
            path("M84,-74 Q128,-46 112,16 Q60,18 58,-26 Q60,-58 84,-74 Z", fill=P.fresh, stroke=P.ink, sw=2.5),
            path("M62,12 Q80,-20 94,-58", stroke=P.deep, sw=2.5),
            rect(136, -h / 2, 10, h, fill=P.ink),
            line(30, -h / 2 + 10, 126, -h / 2 + 10, stroke=P.leaf, sw=2.5)]


def open_book():
    h = BOTTOM - TOP
    return [ellipse(350, BOTTOM + 10, 180, 12, fill=P.ink, opacity=0.2),
            rect(174, TOP - 6, 352, h + 12, r=8, fill=COVER, stroke=P.ink, sw=3),
            group(page_sheet(), transform=f"translate({SPINE_X},{(TOP + BOTTOM) / 2}) scale(-1,1)"),
            group(page_sheet(), transform=f"translate({SPINE_X},{(TOP + BOTTOM) / 2})"),
            line(SPINE_X, TOP, SPINE_X, BOTTOM, stroke=P.ink, sw=3),
            path(f"M{SPINE_X - 1},{BOTTOM} L{SPINE_X - 4},{BOTTOM + 22} L{SPINE_X + 3},{BOTTOM + 16} "
                 f"L{SPINE_X + 8},{BOTTOM + 22} L{SPINE_X + 6},{BOTTOM}", fill=P.red, stroke=P.ink, sw=2)]


def dog_ear():
    x, y = SPINE_X + PAGE_W, BOTTOM
    return [poly([(x, y - 30), (x - 30, y), (x - 24, y - 24)], fill=P.paper_dk, stroke=P.ink, sw=2.5),
            path(f"M{x - 60},{y - 16} Q{x - 46},{y - 40} {x - 22},{y - 50}", stroke=P.ink, sw=2.5, opacity=0.35),
            poly([(x - 24, y - 56), (x - 14, y - 48), (x - 27, y - 44)], fill=P.ink, opacity=0.35)]


def pressed_marks():
    """The faint marks pressed into the page by writing on the torn-out one above it."""
    return [rect(366 + i * 38, 236, 30, 30, r=6, fill="none", stroke="#b7a988", sw=1.6, opacity=0.8) for i in range(4)] + \
        [path("M372,300 q6,-5 12,0 t12,0 t12,0 t12,0 t12,0", stroke="#b7a988", sw=1.4, opacity=0.8)]


def graphite(i):
    x0 = 358 + i * 24
    d = " ".join(f"M{x0 + k * 4},{292} L{x0 + k * 4 + 14},{216}" for k in range(7))
    return [stroke(d, LEAD, 5, 0.55), stroke(d.replace("292", "290"), "#3c3f44", 1.5, 0.35)]


def page3(art):
    end = 20
    mid = (TOP + BOTTOM) / 2
    page_pic = pic("book_page", (-4, -126, PAGE_W + 8, 252), page_sheet())["picture"]
    cover_pic = pic("book_cover", (-4, -132, PAGE_W + 14, 264), cover_outer())["picture"]
    flip_cover = {"frames": 8, "autoplay": True, "mouse": False, "children": [
        {"picture": cover_pic, "x": SPINE_X, "y": mid, "frames": [1, 7],
         "keys": [{"frame": 1, "scaleX": 1, "ease": "in"}, {"frame": 7, "scaleX": 0.04}]}]}
    flip_page = {"frames": 9, "autoplay": True, "mouse": False, "children": [
        {"picture": page_pic, "x": SPINE_X, "y": mid, "frames": [1, 8],
         "keys": [{"frame": 1, "scaleX": 1, "ease": "in"}, {"frame": 5, "scaleX": 0.03, "ease": "out"},
                  {"frame": 8, "scaleX": -1}]}]}
    # the pencil's tip zigzags over the rubbing; the picture's tip lies at (+52, -44) at this size
    tips = [(372, 288), (392, 222), (414, 288), (436, 222), (458, 288), (480, 222), (500, 288), (504, 250)]
    pencil_keys = [{"frame": 4 + i * 2, "x": x - 52, "y": y + 44} for i, (x, y) in enumerate(tips)]
    pencil_keys[-1]["alpha"] = 1
    pencil_keys.append({"frame": 19, "x": 470, "y": 340, "alpha": 0})
    fade = [{"frame": 4, "alpha": 0}, {"frame": 14, "alpha": 0, "ease": "out"}, {"frame": end, "alpha": 1}]
    children = base(3, "Notebook") + [
        pic("book_closed", (266, 112, 184, 284),
            [ellipse(350, 384, 90, 10, fill=P.ink, opacity=0.2), rect(276, 124, 156, 250, r=6, fill=P.paper, stroke=P.ink, sw=3),
             group(cover_outer(), transform=f"translate(270,{mid})")], frames=[1, 1]),
        pic("book_open", (170, 116, 360, 286), open_book(), frames=[2, end]),
        pic("book_dog_ear", (440, 310, 90, 70), dog_ear(), frames=[2, 2]),
        {"symbol": "L12BookCover", "frames": [2, 2]},
        {"symbol": "L12BookPage", "frames": [3, 3]},
        pic("book_marks", (360, 230, 160, 80), pressed_marks(), frames=[3, end]),
    ]
    for i in range(6):
        children.append(pic(f"book_rub{i + 1}", (354 + i * 24, 212, 50, 84), graphite(i), frames=[5 + i * 2, end]))
    children.append(pic("book_plate", (348, 214, 172, 66), clue_plate(9, 4, 435, 247, 38), frames=[4, end],
                        keys=fade))
    children += glyph_row(art, "9", 435, 247, 38, 0.82, frames=[4, end], keys=fade)
    children += [
        {"symbol": "Item12_15", "scale": 2.2, "mouse": False, "frames": [4, 19], "keys": pencil_keys},
        {"symbol": "Item12_15", "scale": 1.7, "x": 262, "y": 318, "rotation": 60, "mouse": False, "frames": [end, end]},
        area(266, 116, 172, 270, name="ClickMc", frames=[1, 1]),
        area(SPINE_X + 2, TOP, PAGE_W, BOTTOM - TOP, name="ClickMc1", frames=[2, 2]),
        area(SPINE_X + 2, TOP, PAGE_W, BOTTOM - TOP, name="hitMc", frames=[3, 3]),
    ]
    labels = {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": end}
    return {"L12Page3": {"frames": end, "labels": labels, "children": children},
            "L12BookCover": flip_cover, "L12BookPage": flip_page}


# ---------------------------------------------------------------- page 4: the jar

JAR = "M292,186 Q276,192 276,212 L276,346 Q276,370 300,370 L400,370 Q424,370 424,346 L424,212 Q424,192 408,186 Z"


def jar_body():
    return [ellipse(350, 372, 96, 11, fill=P.ink, opacity=0.22),
            path(JAR, fill=P.glass, stroke=P.ink, sw=3),
            path(JAR, fill="#bfe6de", opacity=0.35),
            rect(276, 282, 148, 42, fill=P.paper, stroke=P.ink, sw=3),
            path("M300,303 q8,-9 16,0 t16,0 t16,0 t16,0 t16,0 t16,0", stroke=P.leaf, sw=3),
            rect(288, 176, 124, 14, r=4, fill=P.glass, stroke=P.ink, sw=3)]


def jar_front():
    """Highlights on the glass, drawn over what lies inside."""
    return [path(JAR, fill="#d3f0ea", opacity=0.25),
            shine("M292,214 L292,272", 7, 0.7), shine("M292,334 L292,352", 7, 0.7),
            shine("M408,336 L408,354", 4, 0.55)]


def jar_lid():
    """Centred on its origin."""
    return [rect(-66, -22, 132, 44, r=8, fill=P.steel, stroke=P.ink, sw=3),
            [line(x, -16, x, 16, stroke=P.steel_dk, sw=2.5) for x in range(-56, 60, 10)],
            line(-60, -13, 60, -13, stroke=P.steel_lt, sw=3), rect(-66, 12, 132, 10, r=4, fill=P.steel_dk, opacity=0.5)]


def hex_key_big():
    return [tube("M-20,42 L-20,-18 L10,-36", P.steel, 10, cap="butt"),
            stroke("M-23,40 L-23,-18", P.steel_lt, 2.5)]


def page4(art):
    end = 16
    lid_pic = pic("jar_lid", (-70, -26, 140, 52), jar_lid())["picture"]
    inside = pic("jar_hexkey", (-40, -56, 70, 110), hex_key_big())["picture"]
    lid_keys = [{"frame": 2, "rotation": 0, "y": 156, "x": 350, "ease": "linear"},
                {"frame": 4, "rotation": -8, "y": 152}, {"frame": 6, "rotation": 6, "y": 146},
                {"frame": 8, "rotation": -8, "y": 138, "ease": "in"}, {"frame": 9, "rotation": 0, "y": 128, "ease": "out"},
                {"frame": 15, "x": 252, "y": 336, "rotation": -18}]
    children = base(4, "Glass jar") + [
        pic("jar_body", (270, 170, 160, 216), jar_body()),
        {"picture": inside, "x": 340, "y": 238, "frames": [1, 9]},
        {"symbol": "Item12_29", "scale": 1.6, "rotation": 10, "mouse": False, "frames": [10, 15],
         "keys": [{"frame": 10, "x": 345, "y": 200, "ease": "out"}, {"frame": 13, "x": 420, "y": 150},
                  {"frame": 15, "x": 452, "y": 324, "rotation": 80}]},
        pic("jar_front", (270, 180, 160, 200), jar_front()),
        {"picture": lid_pic, "x": 350, "y": 156, "keys": lid_keys, "frames": [1, end]},
        {"symbol": "Item12_29", "name": "obj29_0", "x": 452, "y": 324, "scale": 1.6, "rotation": 80, "frames": [end, end]},
        area(276, 124, 148, 66, name="ClickMc", frames=[1, 1]),
    ]
    return {"L12Page4": {"frames": end, "labels": {"a1": 1, "a2": 2, "a3": end}, "children": children}}

