"""Page 1, the ditty bag whose knot the marlinspike opens (the scissors inside), and page 2, the
casket whose lid has a round recess for the four medallion quarters; with the fourth the lid
lifts on the cage key."""
from artkit.palette import CABIN_THINGS as P
from artkit.svg import circle, ellipse, group, line, path, rect
from artkit.symbols import area, clip

from ..kit import dashed, hint_ring
from .draw_things import quarter, quarter_shape
from .pages_kit import CX, base, pic

KNOT = (350, 178)
LAST1 = 16


def bag_body(open_):
    """The canvas bag, big, its neck tied (or loose and open)."""
    x, y = KNOT
    body = [ellipse(350, 372, 120, 12, fill=P.ink, opacity=0.2),
            path("M266,214 Q224,270 236,330 Q248,376 350,376 Q452,376 464,330 Q476,270 434,214 Z", fill=P.canvas,
                 stroke=P.ink, sw=3),
            path("M262,262 Q250,310 276,350", stroke=P.canvas_dk, sw=4),
            path("M420,250 Q444,300 420,352", stroke=P.canvas_dk, sw=4),
            path("M340,300 Q346,330 336,360", stroke=P.canvas_dk, sw=3),
            [ellipse(px, py, 6, 4, fill=P.canvas_dk) for px, py in ((290, 320), (390, 300), (410, 344), (320, 250))]]
    if open_:
        neck = [path("M266,214 Q260,178 280,150 L420,150 Q440,178 434,214 Z", fill=P.canvas, stroke=P.ink, sw=3),
                ellipse(350, 152, 72, 16, fill="#4a3a26", stroke=P.ink, sw=3),
                path("M278,150 Q286,170 268,200", stroke=P.canvas_dk, sw=3),
                path("M270,210 Q240,230 230,206 Q238,190 262,200", stroke=P.wood, sw=6),
                path("M430,210 Q468,232 472,206 Q462,188 440,200", stroke=P.wood, sw=6)]
    else:
        neck = [path("M266,214 Q300,196 322,184 L316,130 Q330,120 350,118 Q370,120 384,130 L378,184 Q400,196 434,214 Z",
                     fill=P.canvas, stroke=P.ink, sw=3),
                path("M330,132 Q336,160 330,180 M370,132 Q364,160 370,180", stroke=P.canvas_dk, sw=3),
                path("M318,188 Q350,200 382,188", stroke=P.ink, sw=12), path("M318,188 Q350,200 382,188", stroke=P.wood, sw=7),
                circle(x, y + 12, 16, fill=P.wood, stroke=P.ink, sw=3),
                path(f"M{x - 9},{y + 4} Q{x},{y + 20} {x + 9},{y + 4}", stroke=P.wood_dk, sw=3),
                path(f"M{x - 4},{y + 26} Q{x - 20},{y + 50} {x - 34},{y + 56}", stroke=P.ink, sw=9),
                path(f"M{x - 4},{y + 26} Q{x - 20},{y + 50} {x - 34},{y + 56}", stroke=P.wood, sw=5),
                path(f"M{x + 6},{y + 26} Q{x + 18},{y + 54} {x + 34},{y + 60}", stroke=P.ink, sw=9),
                path(f"M{x + 6},{y + 26} Q{x + 18},{y + 54} {x + 34},{y + 60}", stroke=P.wood, sw=5)]
    return body + neck


def page1(art):
    x, y = KNOT
    hint = [dashed(f"M{x + 26},{y - 30} L{x + 96},{y - 88}", colour=P.navy), hint_ring(x, y + 12, 30, colour=P.navy)]
    closed = pic("bag_closed", (220, 110, 260, 280), bag_body(False))
    opened = pic("bag_open", (220, 130, 264, 260), bag_body(True))
    page = {"frames": LAST1, "labels": {"a1": 1, "a2": 2, "a3": LAST1}, "children": base("Ditty bag") + [
        {**closed, "frames": [1, 9]},
        pic("bag_hint", (300, 80, 200, 160), hint, frames=[1, 1], mouse=False),
        area(x - 50, y - 44, 100, 100, name="hitMc", frames="a1"),
        # the spike works into the knot, the cord falls loose, the neck opens
        {"symbol": art.c.item(5), "x": x + 40, "y": y - 30, "scale": 1.6, "frames": [2, 9], "mouse": False,
         "keys": [{"frame": 2, "x": x + 80, "y": y - 70, "rotation": 0}, {"frame": 6, "x": x + 22, "y": y - 12, "ease": "out"},
                  {"frame": 9, "rotation": -25, "alpha": 0}]},
        {**opened, "frames": [10, LAST1], "keys": [{"frame": 10, "scaleY": 0.7, "y": 60}, {"frame": 15, "scaleY": 1, "y": 0,
                                                                                          "ease": "out"}]},
        {"symbol": art.c.item(6), "name": "obj6_0", "x": CX, "y": 150, "scale": 1.7, "frames": "a3"},
    ]}
    return {art.c.page(1): page}


# ---------------------------------------------------------------- the casket

RECESS = (350, 246)
R_RECESS = 74


def socket_symbols(art):
    """L1QuarterSocket: one quarter of the lid's recess, empty (a1) or with its quarter in (a2)."""
    empty = pic("quarter_socket", (-80, -80, 82, 82),
                [path(quarter_shape(R_RECESS), fill="#4a2c16", stroke=P.wood_dk, sw=2),
                 dashed(quarter_shape(R_RECESS - 8), colour=P.canvas)])
    filled = pic("quarter_in", (-80, -80, 82, 82), [quarter(R_RECESS - 2)])
    return {f"L{art.tag}QuarterSocket": {"frames": 2, "labels": {"a1": 1, "a2": 2},
                                         "children": [{**empty, "frames": [1, 1]}, {**filled, "frames": [2, 2]}]}}


def casket_lid(recess=True):
    x, y = RECESS
    parts = [rect(218, 144, 264, 204, r=14, fill=P.wood, stroke=P.ink, sw=3),
             rect(232, 158, 236, 176, r=10, stroke=P.wood_dk, sw=3),
             [line(240, yy, 460, yy, stroke=P.wood_lt, sw=2.5, opacity=0.7) for yy in (170, 196, 300, 326)],
             [rect(bx, by, 22, 22, r=4, fill=P.brass, stroke=P.ink, sw=2.5) for bx in (222, 456) for by in (148, 322)]]
    if recess:
        parts += [circle(x, y, R_RECESS + 8, fill=P.wood_dk, stroke=P.ink, sw=3)]
    return parts


def lid_symbol(art):
    """L1CasketLid: the lid with the whole medallion in it lifting off the casket (a1 → a2)."""
    x, y = RECESS
    whole = pic("casket_lid", (210, 136, 280, 224),
                [casket_lid(), group([quarter(R_RECESS - 2, t) for t in (0, 90, 180, 270)], transform=f"translate({x},{y})"),
                 circle(x, y, 10, fill=P.brass_lt, stroke=P.ink, sw=2.5)])
    last = 14
    return {f"L{art.tag}CasketLid": {"frames": last, "labels": {"a1": 1, "a2": last}, "mouse": False, "children": [
        {**whole, "x": 0, "y": 0, "keys": [{"frame": 1, "y": 0}, {"frame": 4, "y": -8, "ease": "out"},
                                          {"frame": 13, "y": -150, "alpha": 0, "ease": "in"}]},
    ]}}


def page2(art):
    x, y = RECESS
    box_open = pic("casket_open", (206, 130, 288, 250),
                   [ellipse(350, 362, 140, 12, fill=P.ink, opacity=0.2),
                    rect(212, 140, 276, 220, r=14, fill=P.wood_dk, stroke=P.ink, sw=3),
                    rect(230, 158, 240, 184, r=8, fill="#7b2d3b", stroke=P.ink, sw=3),
                    path("M240,170 Q350,150 460,170", stroke="#9c4152", sw=4)])
    lid = pic("casket_closed", (210, 136, 280, 224), casket_lid())
    page = clip(base("Casket") + [
        {**box_open, "frames": "a2"},
        {"symbol": art.c.item(18), "name": "obj18_0", "x": CX, "y": 252, "scale": 1.8, "frames": "a2"},
        {"symbol": f"L{art.tag}CasketLid", "name": "lid", "frames": "a2"},
        {**lid, "frames": "a1"},
        [{"symbol": f"L{art.tag}QuarterSocket", "name": f"same{h}", "x": x, "y": y, "rotation": 90 * (h - 1),
          "frames": "a1"} for h in range(1, 5)],
        area(x - R_RECESS - 6, y - R_RECESS - 6, 2 * R_RECESS + 12, 2 * R_RECESS + 12, name="hitMc", frames="a1"),
    ], frames=2, labels={"a1": 1, "a2": 2})
    return {art.c.page(2): page, **socket_symbols(art), **lid_symbol(art)}
