"""L2InWind and the pages L2Page1 … L2Page8 (the item each shows, from the scene table's
inspection row):

    1  the brass cylinder (12): its screwed cap (hitMc, the screwdriver) comes off, the star token
       (23) slides out
    2  the strongbox (16): padlock (hitMc, the silver key 24), dial socket (hitMc1, the dial knob
       14), hinge screws (hitMc2, the screwdriver 1); open, the ladder hook (27)
    3  the zodiac card (8): the sign of the zodiac dial (lock 13)
    4  the star box (25): the star token (23) in its star hollow opens it on the oil can (28)
    5  the postcard (17): the whole picture of the tiles (spot 8)
    6  the almanac (2): the sky signs of lock 24
    7  the spyglass (10): the lens (11) in its ring (hitMc), then a look through it (ClickMc): the
       Greek letters of lock 7
    8  the star tin (7): its lid (ClickMc) lifts on the winding key (26)
"""
from artkit.svg import circle, ellipse, group, line, path, poly, rect, star_points
from artkit.symbols import area, clip, inst, pic

from ..items.glyphs import symbol
from ..items.sky_picture import H as SKY_H, W as SKY_W, sky
from ..room import P, glow, lock_colours, screw
from ..spotkit import frames_of
from .card import CX, CY, answer_plate, base, page_pic

TITLES = {1: "Brass cylinder", 2: "Strongbox", 3: "Zodiac card", 4: "Star box", 5: "Postcard", 6: "Star almanac",
          7: "Spyglass", 8: "Star tin"}


def item_big(art, n, x=CX, y=CY, scale=3.2, rotation=0, **kw):
    return inst(art.c.item(n), x=x, y=y, scale=scale, rotation=rotation or None, mouse=False, **kw)


def ghost(art, n, x, y, scale, rotation=0, frames="a1"):
    return inst(art.c.item(n), x=x, y=y, scale=scale, rotation=rotation or None, alpha=0.3, frames=frames, mouse=False)


def fly(art, n, x, y, scale, first, last, rotation=0):
    return inst(art.c.item(n), x=x, y=y, scale=scale, rotation=rotation or None, frames=[first, last], mouse=False,
                keys=[{"frame": first, "y": y - 50, "alpha": 0}, {"frame": first + 6, "y": y, "alpha": 1, "ease": "out"}])


# ---------------------------------------------------------------- 1: the brass cylinder

def cylinder(open_):
    parts = [rect(190, 210, 250, 84, r=14, fill=P.gold, stroke=P.gold_dk), line(200, 228, 420, 228, stroke=P.gold_lt, sw=5),
             [line(x, 210, x, 294, stroke=P.gold_dk, sw=3) for x in (250, 330)]]
    if open_:
        parts += [ellipse(440, 252, 16, 42, fill="#1a1030", stroke=P.gold_dk)]
    else:
        parts += [rect(430, 200, 60, 104, r=8, fill=P.gold_dk, stroke=P.outline),
                  screw(460, 226, 9, 20, P.gold_lt), screw(460, 278, 9, -30, P.gold_lt)]
    return parts


def page1(art):
    labels, last = frames_of([("a1", 1), ("a2", 16), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    shut = page_pic("p1_shut", (180, 190, 320, 124), cylinder(False))
    opened = page_pic("p1_open", (180, 190, 320, 124), cylinder(True))
    cap = page_pic("p1_cap", (420, 190, 80, 124), [rect(430, 200, 60, 104, r=8, fill=P.gold_dk, stroke=P.outline)])
    return clip(base(TITLES[1]) + [
        pic(shut, frames=[1, a2 + 6], mouse=False), pic(opened, frames=[a2 + 6, last], mouse=False),
        pic(cap, frames=[a2 + 6, last], mouse=False, keys=[{"frame": a2 + 6, "x": 0, "y": 0},
                                                           {"frame": a3, "x": 40, "y": 70, "ease": "out"}]),
        ghost(art, 1, 470, 252, 2.2, 45), fly(art, 1, 470, 252, 2.2, a2, a2 + 8, 45),
        inst(art.c.item(23), name="obj23_0", x=390, y=330, scale=1.4, frames="a3"),
        area((410, 190, 110, 124), name="hitMc", frames="a1")], frames=last, labels=labels)


# ---------------------------------------------------------------- 2: the strongbox

def strongbox(stage):
    """stage 1 padlocked, 2 padlock open, 3 dial in, 4 open."""
    parts = [rect(196, 176, 308, 190, r=12, fill=P.iron, stroke=P.iron_dk)]
    if stage == 4:
        parts += [rect(210, 190, 280, 164, r=8, fill="#0b0a1c", stroke=P.iron_dk),
                  poly([(196, 176), (504, 176), (480, 110), (220, 110)], fill=P.iron_lt, stroke=P.iron_dk)]
        return parts
    parts += [rect(190, 160, 320, 40, r=8, fill=P.iron_lt, stroke=P.iron_dk),
              [screw(x, 180, 7, 30, P.iron_lt) for x in (212, 488)],          # the hinge screws
              circle(410, 280, 40, fill=P.iron_dk, stroke=P.outline),       # the dial's socket
              rect(402, 272, 16, 16, fill="#120f26")]
    if stage == 1:
        parts += [path("M262,236 Q262,200 290,200 Q318,200 318,236", stroke="#d4dbe8", sw=10),
                  rect(248, 232, 84, 72, r=8, fill=P.gold, stroke=P.gold_dk), circle(290, 262, 8, fill="#120f26"),
                  rect(286, 262, 8, 18, fill="#120f26")]
    else:
        parts += [path("M262,236 Q262,190 290,190 Q318,190 318,216", stroke="#d4dbe8", sw=10),
                  rect(248, 232, 84, 72, r=8, fill=P.gold, stroke=P.gold_dk)]
    return parts


def page2(art):
    labels, last = frames_of([("a1", 1), ("a2", 1), ("a3", 1), ("a4", 16), ("a5", 1)])
    a2, a3, a4, a5 = (labels[l] for l in ("a2", "a3", "a4", "a5"))
    s1, s2, s3, s4 = (page_pic(f"p2_stage{i}", (186, 100, 328, 276), strongbox(i)) for i in (1, 2, 3, 4))
    return clip(base(TITLES[2]) + [
        pic(s1, frames="a1", mouse=False), pic(s2, frames="a2", mouse=False), pic(s3, frames=[a3, a4 + 8], mouse=False),
        pic(s4, frames=[a4 + 8, last], mouse=False, keys=[{"frame": a4 + 8, "alpha": 0}, {"frame": a4 + 14, "alpha": 1}]),
        ghost(art, 24, 290, 262, 1.6, 90, frames="a1"),
        ghost(art, 14, 410, 280, 1.6, frames="a2"), inst(art.c.item(14), x=410, y=280, scale=1.6, frames=[a3, a4 + 8], mouse=False),
        ghost(art, 1, 240, 180, 1.8, 45, frames="a3"), fly(art, 1, 240, 180, 1.8, a4, a4 + 10, 45),
        inst(art.c.item(27), name="obj27_0", x=CX, y=280, scale=2.0, frames="a5"),
        area((230, 196, 120, 120), name="hitMc", frames="a1"),
        area((350, 220, 120, 120), name="hitMc1", frames="a2"),
        area((190, 140, 110, 90), name="hitMc2", frames="a3")], frames=last, labels=labels)


# ---------------------------------------------------------------- 3: the zodiac card, 5: the postcard, 6: the almanac

def zodiac_card(answer):
    col, light, dark = lock_colours("13")
    return [group([rect(-80, -110, 160, 220, r=12, fill=col, stroke=dark),
                   rect(-66, -96, 132, 192, r=8, fill=P.parchment, stroke=dark, sw=2.5),
                   [poly(star_points(x, y, 5, 2), fill=col) for x, y in ((-44, -72), (44, -72), (-44, 72), (44, 72))],
                   rect(-50, -58, 100, 116, r=10, fill="#120f26", stroke=dark, sw=3),
                   group(symbol("13", answer[0]), transform="scale(2.6)")], transform=f"translate({CX},{CY}) rotate(-4)")]


def page3(art):
    card = page_pic("p3_card", (250, 130, 200, 250), zodiac_card(art.lock("13").answer))
    return clip(base(TITLES[3]) + [pic(card, mouse=False)], labels={"a1": 1})


def postcard():
    s = 0.64
    return [group([rect(-8, -8, SKY_W + 16, SKY_H + 60, r=6, fill=P.parchment, stroke=P.parchment_dk), sky(),
                   rect(SKY_W - 60, SKY_H + 10, 48, 40, r=2, fill="#d1495b", stroke="#8a2327", sw=2),
                   [line(20, SKY_H + 18 + i * 10, 240, SKY_H + 18 + i * 10, stroke=P.parchment_dk, sw=3) for i in range(3)]],
                  transform=f"translate({CX - SKY_W * s / 2},{CY - 58}) scale({s})")]


def page5(art):
    card = page_pic("p5_postcard", (180, 180, 340, 170), postcard())
    return clip(base(TITLES[5]) + [pic(card, mouse=False)], labels={"a1": 1})


def almanac(answer):
    parts = [path(f"M{CX},{CY + 110} L{CX - 170},{CY + 96} L{CX - 170},{CY - 110} L{CX},{CY - 96} Z", fill=P.parchment,
                  stroke=P.parchment_dk),
             path(f"M{CX},{CY + 110} L{CX + 170},{CY + 96} L{CX + 170},{CY - 110} L{CX},{CY - 96} Z", fill=P.parchment,
                  stroke=P.parchment_dk),
             line(CX, CY - 96, CX, CY + 110, stroke=P.parchment_dk, sw=4),
             [line(CX - 150, y, CX - 20, y + 4, stroke=P.parchment_dk, sw=3) for y in range(CY - 80, CY + 90, 18)],
             circle(CX - 86, CY - 30, 30, stroke="#2d4f8a", sw=3),
             poly(star_points(CX - 86, CY - 30, 16, 7), fill="#2d4f8a")]
    parts += answer_plate("24", answer, CX + 86, CY, cell=40, scale=0.9)
    return parts


def page6(art):
    book = page_pic("p6_almanac", (170, 130, 360, 240), almanac(art.lock("24").answer))
    return clip(base(TITLES[6]) + [pic(book, mouse=False)], labels={"a1": 1})


# ---------------------------------------------------------------- 4: the star box

def star_box(open_):
    parts = [rect(210, 230, 280, 120, r=8, fill=P.wood, stroke=P.wood_dk),
             [line(x, 230, x, 350, stroke=P.wood_dk, sw=2, opacity=0.6) for x in (280, 420)]]
    if open_:
        parts += [poly([(210, 230), (490, 230), (470, 120), (230, 120)], fill=P.wood_lt, stroke=P.wood_dk),
                  rect(224, 236, 252, 20, fill="#2e1710")]
    else:
        parts += [poly([(200, 230), (500, 230), (470, 170), (230, 170)], fill=P.wood_lt, stroke=P.wood_dk),
                  group([poly(star_points(0, 0, 34, 15), fill="#3a1d12", stroke=P.gold, sw=2.5)],
                        transform="translate(350,200) scale(1,0.55)")]
    return parts


def page4(art):
    labels, last = frames_of([("a1", 1), ("a2", 16), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    shut = page_pic("p4_shut", (190, 110, 320, 250), star_box(False))
    opened = page_pic("p4_open", (190, 110, 320, 250), star_box(True))
    return clip(base(TITLES[4]) + [
        pic(shut, frames=[1, a2 + 8], mouse=False), pic(opened, frames=[a2 + 8, last], mouse=False,
                                                         keys=[{"frame": a2 + 8, "alpha": 0}, {"frame": a2 + 14, "alpha": 1}]),
        inst(art.c.item(23), x=350, y=200, scale=1.6, scaleY=0.9, alpha=0.3, frames="a1", mouse=False),
        fly(art, 23, 350, 200, 1.6, a2, a2 + 8),
        inst(art.c.item(28), name="obj28_0", x=350, y=236, scale=1.8, frames="a3"),
        area((280, 160, 140, 90), name="hitMc", frames="a1")], frames=last, labels=labels)


# ---------------------------------------------------------------- 7: the spyglass

def spyglass(lens):
    parts = [group([rect(-170, -24, 110, 48, r=6, fill=P.gold, stroke=P.gold_dk),
                    rect(-66, -30, 110, 60, r=6, fill=P.wood, stroke=P.wood_dk),
                    rect(40, -38, 100, 76, r=6, fill=P.gold, stroke=P.gold_dk),
                    ellipse(140, 0, 18, 40, fill=P.glass if lens else "#120f26", stroke=P.gold_dk, sw=4),
                    line(-160, -12, -70, -12, stroke=P.gold_lt, sw=4), line(50, -24, 130, -24, stroke=P.gold_lt, sw=4)],
                   transform=f"translate({CX},{CY + 10}) rotate(-12)")]
    return parts


def view_through(answer):
    col, light, dark = lock_colours("7")
    parts = [circle(CX, CY, 130, fill="#0b0a1c", stroke=P.outline, sw=6), circle(CX, CY, 122, stroke=col, sw=8),
             [circle(CX + x, CY + y, 1.6, fill=P.parchment) for x, y in ((-80, -70), (60, -90), (90, 50), (-70, 80), (10, 100))]]
    # the three stars the letters name, joined, each with its letter on a lilac plate
    pts = [(-60, -20), (0, 20), (60, -30)]
    parts += [line(CX + pts[i][0], CY + pts[i][1] - 30, CX + pts[i + 1][0], CY + pts[i + 1][1] - 30, stroke=light, sw=2)
              for i in range(2)]
    parts += [poly(star_points(CX + x, CY + y - 30, 8, 3.4), fill=P.star) for x, y in pts]
    parts += answer_plate("7", answer, CX, CY + 50, cell=52, scale=1.1)
    return parts


def page7(art):
    labels, last = frames_of([("a1", 1), ("a2", 1), ("a3", 1)])
    empty = page_pic("p7_empty", (170, 150, 360, 200), spyglass(False))
    fitted = page_pic("p7_lens", (170, 150, 360, 200), spyglass(True))
    through = page_pic("p7_through", (210, 110, 280, 290), view_through(art.lock("7").answer))
    lens_at = (CX + 137, CY - 19)
    return clip(base(TITLES[7]) + [
        pic(empty, frames="a1", mouse=False), pic(fitted, frames="a2", mouse=False), pic(through, frames="a3", mouse=False),
        ghost(art, 11, lens_at[0], lens_at[1], 1.6),
        area((lens_at[0] - 60, lens_at[1] - 70, 110, 140), name="hitMc", frames="a1"),
        area((170, 150, 170, 130), name="ClickMc", frames="a2"),
        # an eye at the eyepiece says the fitted spyglass is to be looked through
        {"picture": page_pic("p7_eye", (188, 226, 60, 60), [
            circle(218, 256, 26, fill=P.parchment, stroke=P.gold_dk, sw=3),
            path("M198,256 Q218,238 238,256 Q218,274 198,256 Z", fill="#ffffff", stroke=P.outline, sw=2.5),
            circle(218, 256, 7, fill=P.midnight, stroke=P.outline, sw=1.5)]),
         "frames": "a2", "mouse": False}], frames=last, labels=labels)


# ---------------------------------------------------------------- 8: the star tin

def tin(open_):
    parts = [ellipse(CX, CY + 70, 130, 40, fill="#17625c"), rect(CX - 130, CY - 10, 260, 80, fill="#2fa39a", stroke="#17625c"),
             ellipse(CX, CY + 70, 130, 40, stroke="#17625c", sw=3), line(CX - 124, CY + 30, CX + 124, CY + 30, stroke=P.gold, sw=4)]
    if open_:
        parts += [ellipse(CX, CY - 10, 130, 40, fill="#0b2e2b", stroke="#17625c"),
                  group([ellipse(0, 0, 134, 42, fill="#45c2b7", stroke="#17625c"), ellipse(0, 0, 100, 30, stroke=P.gold, sw=3)],
                        transform=f"translate({CX + 60},{CY - 100}) rotate(-18)")]
    else:
        parts += [ellipse(CX, CY - 10, 134, 42, fill="#45c2b7", stroke="#17625c"), ellipse(CX, CY - 10, 100, 30, stroke=P.gold, sw=3),
                  [poly(star_points(CX + x, CY - 10 + y, 8, 3.4), fill=P.gold) for x, y in ((-40, -8), (30, 6), (50, -14), (-6, 10))]]
    return parts


def page8(art):
    shut = page_pic("p8_shut", (200, 120, 300, 250), tin(False))
    opened = page_pic("p8_open", (200, 120, 300, 250), tin(True))
    return clip(base(TITLES[8]) + [
        pic(shut, frames="a1", mouse=False), pic(opened, frames="a2", mouse=False),
        inst(art.c.item(26), name="obj26_0", x=CX, y=CY - 14, scale=1.6, frames="a2"),
        area((CX - 130, CY - 60, 260, 100), name="ClickMc", frames="a1")], frames=2, labels={"a1": 1, "a2": 2})


def dim():
    return {"picture": page_pic("dim", (0, 0, 800, 480), [rect(0, 0, 800, 480, fill=P.midnight, opacity=0.55)])}


def build(art):
    pages = [page1, page2, page3, page4, page5, page6, page7, page8]
    symbols = {art.c.window: art.c.window_clip(art.scene.pages, under=[dict(dim(), frames=[1, art.scene.pages])])}
    for j, make in enumerate(pages, 1):
        symbols[art.c.page(j)] = make(art)
    return symbols
