"""The inspection window L3InWind (page j on frame j holding in_<j>, "empty" after the last) and
its five pages: the wired casket (page 1), the toolbox (2), the pocket watch whose lid tells the
moon lock's phases (3), the sealed envelope (4) and the tied sack (5). Each page is a framed
card in the middle of the play area, its name on a tab; a dim behind it keeps the room out of
reach until the card is closed."""
from artkit.palette import TOWER_LOCKS, TOWER_THINGS as P
from artkit.svg import circle, ellipse, line, path, picture, poly, polar, rect, scaled, shadow
from artkit.symbols import area, box, inst, key, pic, text

from . import items_things as t, items_tools as o

CARD = (160, 80, 380, 320)
FACE, FACE_DK = "#f3ead6", "#e2d3b2"
BLUE = TOWER_LOCKS["4"]


def card():
    x, y, w, h = CARD
    return [rect(x + 4, y + 8, w, h, r=18, fill=P.ink, opacity=0.35),
            rect(x, y, w, h, r=18, fill=P.copper_dk, stroke=P.ink, sw=3),
            rect(x + 5, y + 5, w - 10, 8, r=4, fill=P.copper_lt, opacity=0.6),
            rect(x + 12, y + 14, w - 24, h - 26, r=10, fill=FACE, stroke=P.oak_dk, sw=3),
            rect(x + 20, y + h - 46, w - 40, 24, r=8, fill=FACE_DK, opacity=0.6),
            # cogs faded into two corners of the face
            [circle(cx, cy, r, stroke=P.copper, sw=5, opacity=0.25) for cx, cy, r in ((x + 40, y + h - 40, 22), (x + w - 40, y + 44, 18))],
            [circle(px, py, 4, fill=P.brass, stroke=P.ink, sw=2) for px, py in ((x + 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9))]]


def tab():
    return [rect(262, 64, 176, 30, r=12, fill=P.copper_dk, stroke=P.ink, sw=3),
            rect(268, 68, 164, 8, r=4, fill=P.copper_lt, opacity=0.7),
            circle(276, 79, 3, fill=P.brass, stroke=P.brass_dk, sw=1), circle(424, 79, 3, fill=P.brass, stroke=P.brass_dk, sw=1)]


def base(title, opened=None, at=2, last=2):
    """The card and its tab with the page's title; a page whose thing changes when it is opened
    (`opened`, from frame `at` to `last`) changes its title with it."""
    def title_text(value, frames=None):
        return text(value, 270, 70, size=15, width=160, color=FACE, font="Comfortaa-Bold", align="center", frames=frames)

    titles = [title_text(title)] if opened is None else [title_text(title, [1, at - 1]), title_text(opened, [at, last])]
    return [pic(picture("level4/pages/card.svg", (150, 60, 400, 360), card())),
            pic(picture("level4/pages/tab.svg", (258, 60, 184, 38), tab())), *titles]


def page_pic(name, parts, box=(160, 90, 380, 310), **kw):
    return pic(picture(f"level4/pages/{name}.svg", box, parts), mouse=False, **kw)


# ---------------------------------------------------------------- page 1: the wired casket

def casket_open():
    return [shadow(350, 318, 120, 12, 0.25),
            poly([(262, 210), (438, 210), (450, 120), (250, 120)], fill=P.oak_lt, stroke=P.ink, sw=3),
            poly([(276, 202), (424, 202), (432, 132), (268, 132)], fill="#6b2230"),
            rect(262, 210, 176, 100, r=8, fill=P.oak, stroke=P.ink, sw=3),
            rect(276, 214, 148, 30, fill="#3a1d10"),
            line(276, 290, 424, 290, stroke=P.oak_dk, sw=2.5),
            # the wire, cut through: two short twisted ends lying on the card well clear of the
            # casket, each with a bright snipped tip
            [[path(d, stroke=P.ink, sw=5), path(d, stroke=P.steel_lt, sw=2.5)] for d in ("M196,352 Q210,338 226,346 L240,340",
                                                                                        "M460,352 Q474,340 490,348 L504,342")],
            [circle(x, y, 3.5, fill="#ffffff", stroke=P.ink, sw=1.5) for x, y in ((240, 340), (460, 352))]]


def page1():
    shut = page_pic("p1_casket", [shadow(350, 322, 120, 12, 0.25), scaled(t.casket(), 3.4, 350, 256)])
    opened = page_pic("p1_casket_open", casket_open())
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": base("Wired casket", "Casket") + [
        dict(shut, frames=[1, 1]), dict(opened, frames=[2, 2]),
        inst("Item3_18", name="obj18_0", x=350, y=236, scale=1.5, frames=[2, 2], rotation=-62),
        area(250, 170, 200, 160, name="hitMc", frames=[1, 1])]}


# ---------------------------------------------------------------- page 2: the toolbox

def toolbox_open():
    return [shadow(350, 330, 130, 12, 0.25),
            poly([(264, 214), (436, 214), (452, 150), (248, 150)], fill=P.green_dk, stroke=P.ink, sw=3),
            rect(262, 214, 176, 100, r=8, fill=P.green, stroke=P.ink, sw=3),
            rect(276, 218, 148, 34, fill="#1e3a24"),
            line(270, 268, 430, 268, stroke=P.green_dk, sw=3),
            # the bare hasp, and the padlock taken off: lying on the card beside the box, its
            # shackle sprung open, the little key still turned in it
            rect(402, 222, 16, 26, r=3, fill=P.steel, stroke=P.ink, sw=2.5),
            path("M454,338 L454,318 Q454,302 470,302 Q486,302 486,318 L486,322", stroke=P.ink, sw=10),
            path("M454,338 L454,318 Q454,302 470,302 Q486,302 486,318 L486,322", stroke=P.steel, sw=4),
            rect(444, 334, 52, 40, r=6, fill=P.brass, stroke=P.ink, sw=3)]


def page2():
    shut = page_pic("p2_toolbox", [shadow(350, 330, 130, 12, 0.25), scaled(t.toolbox(), 3.4, 350, 258)])
    opened = page_pic("p2_toolbox_open", toolbox_open())
    last = 16
    return {"frames": last, "labels": {"a1": 1, "a2": 2, "a3": last}, "children": base("Toolbox") + [
        dict(shut, frames=[1, 10]), dict(opened, frames=[11, last]),
        inst("Item3_3", x=470, y=356, scale=0.7, rotation=-90, frames=[11, last], mouse=False),
        inst("Item3_3", x=350, y=262, frames=[2, 10], mouse=False,
             keys=[key(2, x=420, y=330, scale=2.2, alpha=0.4), key(7, x=352, y=266, scale=1.1, alpha=1, rotation=0, ease="out"),
                   key(10, rotation=-90)]),
        inst("Item3_5", name="obj5_0", x=322, y=226, scale=1.6, frames=[last, last]),
        area(300, 200, 100, 110, name="hitMc", frames=[1, 1])]}


# ---------------------------------------------------------------- page 3: the pocket watch, open

def watch_open():
    """The watch open like a book: the dial on the right, the lid on the left with its plate."""
    return [shadow(350, 338, 150, 12, 0.25),
            [line(*polar(350, 240, 0, 0), 350, 240, stroke=P.gold_dk, sw=1)],
            circle(420, 240, 86, fill=P.gold, stroke=P.ink, sw=3), circle(420, 240, 72, fill=P.paper, stroke=P.gold_dk, sw=3),
            [line(*polar(420, 240, 60, a), *polar(420, 240, 68, a), stroke=P.ink, sw=3) for a in range(0, 360, 30)],
            line(420, 240, 420, 196, stroke=P.ink, sw=4), line(420, 240, 452, 256, stroke=P.ink, sw=3),
            circle(420, 240, 6, fill=P.gold_dk, stroke=P.ink, sw=2),
            rect(338, 226, 12, 28, r=3, fill=P.gold_dk, stroke=P.ink, sw=2),           # the hinge
            circle(268, 240, 86, fill=P.gold, stroke=P.ink, sw=3), circle(268, 240, 74, fill=P.gold_lt, stroke=P.gold_dk, sw=3),
            # the plate engraved with the moon lock's phases, framed in its blue
            rect(200, 206, 136, 68, r=10, fill=BLUE.lock, stroke=P.ink, sw=3),
            rect(206, 212, 124, 56, r=7, fill=FACE, stroke=BLUE.lock_dk, sw=2),
            path("M232,190 Q268,176 304,190", stroke=P.gold_dk, sw=2.5), path("M232,290 Q268,304 304,290", stroke=P.gold_dk, sw=2.5)]


def page3(art):
    answer = art.lock("4").answer
    glyphs = [inst(art.c.glyph("4", s), x=268 + (i - 1) * 40, y=240, scale=1.2, mouse=False) for i, s in enumerate(answer)]
    return {"labels": {"a1": 1}, "children": base("Pocket watch") + [page_pic("p3_watch", watch_open())] + glyphs}


# ---------------------------------------------------------------- page 4: the envelope

def envelope_open():
    return [shadow(350, 320, 130, 12, 0.25),
            poly([(256, 200), (350, 136), (444, 200)], fill=P.paper_dk, stroke=P.ink, sw=3),
            rect(256, 200, 188, 110, r=4, fill=P.paper, stroke=P.ink, sw=3),
            path("M258,306 L336,246 M442,306 L364,246", stroke=P.paper_dk, sw=3),
            path("M256,200 L350,262 L444,200", stroke=P.paper_dk, sw=3),
            # the seal broken in two: one half still on the flap's tip, the other on the body
            # where the tip lay
            path("M336,128 A14,14 0 0,1 364,128 L358,131 L352,126 L346,132 L340,127 Z", fill=P.wax, stroke=P.ink, sw=2.5),
            path("M336,262 L342,266 L348,260 L354,267 L360,261 L364,262 A14,14 0 0,1 336,262 Z", fill=P.wax, stroke=P.ink, sw=2.5)]


def page4():
    shut = page_pic("p4_envelope", [shadow(350, 320, 130, 12, 0.25), scaled(t.envelope(), 3.4, 350, 250)])
    opened = page_pic("p4_envelope_open", envelope_open())
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": base("Sealed envelope", "Opened envelope") + [
        dict(shut, frames=[1, 1]), dict(opened, frames=[2, 2]),
        inst("Item3_13", name="obj13_0", x=350, y=214, scale=1.6, frames=[2, 2]),
        area(250, 180, 200, 140, name="hitMc", frames=[1, 1])]}


# ---------------------------------------------------------------- page 5: the tied sack

def sack_open():
    return [shadow(350, 336, 120, 12, 0.25),
            path("M270,330 Q244,260 286,214 L414,214 Q456,260 430,330 Z", fill=P.sack, stroke=P.ink, sw=3),
            ellipse(350, 214, 64, 18, fill=P.sack_dk, stroke=P.ink, sw=3),
            ellipse(350, 216, 50, 11, fill="#3a2a14"),
            path("M268,250 Q262,290 280,320", stroke="#d4bb8a", sw=4),
            # the cut cord
            path("M230,332 Q246,316 266,326", stroke=P.ink, sw=6), path("M230,332 Q246,316 266,326", stroke=P.rope, sw=3)]


def page5():
    shut = page_pic("p5_sack", [scaled(t.sack(), 3.4, 350, 252)])
    opened = page_pic("p5_sack_open", sack_open())
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": base("Tied sack", "Open sack") + [
        dict(shut, frames=[1, 1]), dict(opened, frames=[2, 2]),
        inst("Item3_23", name="obj23_0", x=350, y=190, scale=1.6, frames=[2, 2]),
        area(280, 160, 140, 100, name="hitMc", frames=[1, 1])]}


def build(art):
    pages = art.scene.pages
    dim = box(0, 0, 800, 480, "#0b0d14", alpha=0.6, frames=[1, pages])
    return {art.c.window: art.c.window_clip(pages, under=[dim]),
            art.c.page(1): page1(), art.c.page(2): page2(), art.c.page(3): page3(art), art.c.page(4): page4(),
            art.c.page(5): page5()}
