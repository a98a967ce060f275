"""Page 7, the music box: the tiny key turns, the lid swings up on the winding key; page 8, the
pocket watch: its lid swings open on the numerals clue engraved inside."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import circle, ellipse, group, line, path, polar, poly, rect, ring, shine
from artkit.symbols import area

from .pages_kit import base, clue_plate, pic

LACQ, LACQ_LT, LACQ_DK = "#8e3b46", "#b0566a", "#5a1f29"
VELVET, VELVET_DK = "#2a6f78", "#1b4a50"
HINGE = (380, 176)  # middle of the lid's back edge


def box_body():
    return [ellipse(356, 342, 150, 13, fill=P.ink, opacity=0.22),
            poly([(444, 236), (484, 196), (484, 296), (444, 336)], fill=LACQ_DK, stroke=P.ink, sw=3),
            # the open top: velvet and the brass comb and cylinder
            poly([(240, 236), (278, 198), (482, 198), (444, 236)], fill=VELVET, stroke=P.ink, sw=3),
            poly([(278, 198), (482, 198), (474, 206), (272, 206)], fill=VELVET_DK),
            poly([(392, 226), (412, 206), (462, 206), (442, 226)], fill=P.brass, stroke=P.ink, sw=2),
            [line(400 + k * 6, 224, 418 + k * 6, 208, stroke=P.brass_dk, sw=1.5) for k in range(7)],
            rect(236, 236, 208, 100, fill=LACQ, stroke=P.ink, sw=3),
            line(240, 246, 440, 246, stroke=P.gold, sw=3), line(240, 326, 440, 326, stroke=P.gold, sw=3),
            path("M262,300 L262,272 L290,266 L290,294", stroke=P.gold, sw=4),
            ellipse(257, 301, 7, 5, fill=P.gold), ellipse(285, 295, 7, 5, fill=P.gold),
            path("M404,276 Q420,262 430,280 Q420,300 404,286", stroke=P.gold, sw=3),
            keyhole(340, 274),
            [rect(bx, 322, 14, 14, fill=P.gold_dk, stroke=P.ink, sw=2) for bx in (232, 434)],
            # the crank on the side
            path("M466,262 L496,262 L496,236", stroke=P.ink, sw=9), path("M466,262 L496,262 L496,236", stroke=P.brass, sw=4),
            circle(496, 230, 8, fill="#c98a55", stroke=P.ink, sw=2.5)]


def keyhole(cx, cy):
    """The lock on the box's front, where the tiny key goes: a steel escutcheon (the key's own
    metal) with a key-shaped hole, large enough to read at a glance."""
    return [rect(cx - 24, cy - 31, 48, 62, r=10, fill=P.steel_lt, stroke=P.ink, sw=3),
            rect(cx - 18, cy - 25, 36, 50, r=7, stroke=P.steel_dk, sw=2),
            [circle(cx, cy + dy, 2.5, fill=P.steel_dk) for dy in (-20, 20)],
            circle(cx, cy - 6, 8, fill=P.ink),
            poly([(cx - 5, cy - 2), (cx + 5, cy - 2), (cx + 8, cy + 16), (cx - 8, cy + 16)], fill=P.ink),
            shine(f"M{cx - 14},{cy - 20} L{cx - 14},{cy + 4}", 2.5, 0.7)]


def lid_closed():
    """Origin on the hinge; the lid reaches forward (down the page) to the box's front."""
    hx, hy = HINGE
    pts = [(p[0] - hx, p[1] - hy) for p in ((236, 212), (276, 172), (484, 172), (444, 212))]
    return [poly([(444 - hx, 212 - hy), (484 - hx, 172 - hy), (484 - hx, 196 - hy), (444 - hx, 236 - hy)],
                 fill=LACQ_DK, stroke=P.ink, sw=3),
            rect(236 - hx, 212 - hy, 208, 24, fill=LACQ, stroke=P.ink, sw=3),
            poly(pts, fill=LACQ_LT, stroke=P.ink, sw=3),
            path(f"M{262 - hx},{204 - hy} Q{360 - hx},{184 - hy} {458 - hx},{192 - hy}", stroke=P.gold, sw=3),
            poly([(340 - hx, 180 - hy), (356 - hx, 192 - hy), (340 - hx, 204 - hy), (324 - hx, 192 - hy)],
                 fill=P.gold, stroke=P.ink, sw=2)]


def lid_open():
    """Origin on the hinge; the inside of the lid stands up behind the box with its mirror."""
    hx, hy = HINGE
    top = 108 - hy
    return [poly([(276 - hx, 0), (484 - hx, 0), (492 - hx, top), (268 - hx, top)], fill=LACQ, stroke=P.ink, sw=3),
            poly([(290 - hx, -8), (470 - hx, -8), (476 - hx, top + 10), (284 - hx, top + 10)], fill=P.glass, stroke=P.gold_dk, sw=3),
            shine(f"M{300 - hx},{-14} L{314 - hx},{top + 16}", 5, 0.7),
            shine(f"M{322 - hx},{-14} L{330 - hx},{top + 34}", 3, 0.5)]


def key_in_hole():
    return [rect(-2.5, -4, 5, 12, fill=P.steel, stroke=P.ink, sw=1.5),
            ring(0, -10, 8, 3.4, fill=P.steel, stroke=P.ink, sw=2.5),
            path("M0,-16 Q-12,-28 -16,-18 Q-14,-10 0,-16 Z", fill=P.red, stroke=P.ink, sw=2),
            path("M0,-16 Q12,-28 16,-18 Q14,-10 0,-16 Z", fill=P.red, stroke=P.ink, sw=2)]


def note_pic():
    return [path("M-4,8 L-4,-12 L6,-14", stroke=P.ink, sw=3), ellipse(-8, 9, 5, 4, fill=P.ink)]


def page7(art):
    end = 20
    hx, hy = HINGE
    notes = {"frames": 36, "loop": True, "autoplay": True, "mouse": False, "children": [
        {"picture": pic("music_note", (-14, -16, 24, 30), note_pic())["picture"],
         "keys": [{"frame": 1 + k * 12, "x": px, "y": 196, "alpha": 0, "rotation": -10},
                  {"frame": 7 + k * 12, "x": px + 10, "y": 170, "alpha": 1, "rotation": 10},
                  {"frame": 12 + k * 12, "x": px - 6, "y": 140, "alpha": 0}],
         "frames": [1 + k * 12, 12 + k * 12]} for k, px in enumerate((300, 470, 380))]}
    children = base(7, "Music box") + [
        {"picture": pic("music_lid_open", (-118, -72, 236, 80), lid_open())["picture"], "x": hx, "y": hy,
         "frames": [12, end], "keys": [{"frame": 12, "scaleY": 0.05, "ease": "out"}, {"frame": 17, "scaleY": 1}]},
        pic("music_body", (224, 190, 286, 168), box_body()),
        {"symbol": "Item12_32", "name": "obj32_0", "x": 332, "y": 214, "scale": 1.2, "rotation": -70, "frames": [end, end]},
        {"picture": pic("music_lid", (-148, -8, 260, 68), lid_closed())["picture"], "x": hx, "y": hy,
         "frames": [1, 11], "keys": [{"frame": 8, "scaleY": 1, "ease": "in"}, {"frame": 11, "scaleY": 0.05}]},
        {"picture": pic("music_key", (-18, -30, 36, 40), key_in_hole())["picture"], "x": 340, "y": 280, "frames": [2, 9],
         "keys": [{"frame": 2, "scale": 0.4, "alpha": 0, "rotation": 0, "ease": "out"}, {"frame": 4, "scale": 1, "alpha": 1},
                  {"frame": 7, "rotation": 90, "alpha": 1}, {"frame": 9, "alpha": 0.6}]},
        {"symbol": "L12MusicNotes", "frames": [end, end]},
        area(290, 230, 100, 90, name="hitMc", frames=[1, 1]),
    ]
    return {"L12Page7": {"frames": end, "labels": {"a1": 1, "a2": 2, "a3": end}, "children": children},
            "L12MusicNotes": notes}


# ---------------------------------------------------------------- page 8: the pocket watch

R = 88
CELL, ROW_DY, GLYPH_SCALE = 50, 32, 1.15  # the clue's two rows inside the lid
WY = 250
HINGE_X = 348  # the case's hinge once it lies open


def chain():
    return [ring(x, y, 6, 2.6, fill=P.gold_dk, stroke=P.ink, sw=1.6) for x, y in
            ((0, 0), (10, 6), (19, 14), (27, 24), (33, 36), (37, 49), (39, 62), (40, 75))]


def case_back():
    """The watch under its lid, centred on its origin: bow, crown, case rim."""
    return [ellipse(6, R + 10, R * 0.9, 10, fill=P.ink, opacity=0.2),
            group(chain(), transform=f"translate(12,{-R - 20})"),
            ring(0, -R - 20, 15, 8, fill=P.gold, stroke=P.ink, sw=3),
            rect(-9, -R - 10, 18, 16, r=4, fill=P.gold_dk, stroke=P.ink, sw=3),
            [line(-7 + k * 4.6, -R - 8, -7 + k * 4.6, -R + 4, stroke=P.ink, sw=1.4, opacity=0.5) for k in range(4)],
            circle(0, 0, R, fill=P.gold, stroke=P.ink, sw=3)]


def dial():
    ticks = [line(*polar(0, 0, R - 16 if a % 90 else R - 22, a), *polar(0, 0, R - 10, a), stroke=P.ink, sw=3 if a % 90 == 0 else 2)
             for a in range(0, 360, 30)]
    return [circle(0, 0, R - 6, fill=P.gold_dk, stroke=P.ink, sw=2),
            circle(0, 0, R - 9, fill="#fbf5e6", stroke=P.ink, sw=2),
            ticks,
            circle(0, 26, 14, stroke=P.ink, sw=1.5), line(0, 26, 6, 18, stroke=P.ink, sw=1.5),
            path("M0,0 L-26,-30", stroke=P.ink, sw=5), path("M0,0 L40,-10", stroke=P.ink, sw=3.5),
            circle(0, 0, 6, fill=P.gold, stroke=P.ink, sw=2),
            shine("M-50,-30 Q-40,-50 -20,-58", 4, 0.6)]


def lid_outer():
    """The closed lid's engraved face, its hinge edge on the origin (reaching to +x)."""
    petals = [path(f"M0,0 Q{polar(0, 0, 30, a - 14)[0]:.1f},{polar(0, 0, 30, a - 14)[1]:.1f} "
                   f"{polar(0, 0, 44, a)[0]:.1f},{polar(0, 0, 44, a)[1]:.1f} "
                   f"Q{polar(0, 0, 30, a + 14)[0]:.1f},{polar(0, 0, 30, a + 14)[1]:.1f} 0,0 Z",
                   fill=P.gold_lt, stroke=P.gold_dk, sw=2) for a in range(0, 360, 45)]
    return [group([circle(0, 0, R, fill=P.gold, stroke=P.ink, sw=3), circle(0, 0, R - 12, stroke=P.gold_dk, sw=3),
                   petals, circle(0, 0, 8, fill=P.gold_dk, stroke=P.ink, sw=2),
                   shine(f"M{-R + 16},-20 Q{-R + 22},-48 -40,{-R + 14}", 4, 0.7)], transform=f"translate({R},0)"),
            rect(-8, -12, 10, 24, r=3, fill=P.gold_dk, stroke=P.ink, sw=2.5)]


def lid_inner():
    """The open lid's inside, its hinge edge on the origin (reaching to −x)."""
    return [group([circle(0, 0, R, fill=P.gold, stroke=P.ink, sw=3), circle(0, 0, R - 8, fill=P.gold_lt, stroke=P.gold_dk, sw=2.5)],
                  transform=f"translate({-R},0)"),
            rect(-2, -12, 10, 24, r=3, fill=P.gold_dk, stroke=P.ink, sw=2.5)]


def page8(art):
    inner_pic = pic("watch_lid_inner", (-2 * R - 4, -R - 4, 2 * R + 14, 2 * R + 8), lid_inner())["picture"]
    outer_pic = pic("watch_lid_outer", (-10, -R - 4, 2 * R + 14, 2 * R + 8), lid_outer())["picture"]
    back_pic = pic("watch_case", (-R - 4, -R - 38, 2 * R + 70, 2 * R + 60), case_back())["picture"]
    dial_pic = pic("watch_dial", (-R, -R, 2 * R, 2 * R), dial())["picture"]
    # the four numerals in two rows of two, large enough to read at a glance
    answer = art.lock("19").answer
    rows = [(answer[:2], -ROW_DY), (answer[2:], ROW_DY)]
    plates = [clue_plate(19, len(part), -R, dy, CELL) for part, dy in rows]
    glyphs = [{"symbol": art.c.glyph("19", g), "x": round(-R + (i - (len(part) - 1) / 2) * CELL, 1), "y": dy,
               "scale": GLYPH_SCALE, "mouse": False}
              for part, dy in rows for i, g in enumerate(part)]
    inner = {"children": [{"picture": inner_pic},
                          {"picture": pic("watch_plate", (-R - CELL - 8, -ROW_DY - CELL / 2 - 8, 2 * CELL + 16,
                                                          2 * ROW_DY + CELL + 16), plates)["picture"]}] + glyphs}
    body_x = HINGE_X + R
    swing = {"frames": 12, "autoplay": True, "mouse": False, "children": [
        {"picture": back_pic, "y": WY, "keys": [{"frame": 1, "x": 350, "ease": "out"}, {"frame": 6, "x": body_x}]},
        {"picture": dial_pic, "y": WY, "keys": [{"frame": 1, "x": 350, "ease": "out"}, {"frame": 6, "x": body_x}]},
        {"picture": outer_pic, "y": WY, "frames": [1, 6],
         "keys": [{"frame": 1, "x": 350 - R, "scaleX": 1, "ease": "in"}, {"frame": 6, "x": HINGE_X, "scaleX": 0.04}]},
        {"symbol": "L12WatchLidInner", "x": HINGE_X, "y": WY, "frames": [7, 12],
         "keys": [{"frame": 7, "scaleX": 0.05, "ease": "out"}, {"frame": 12, "scaleX": 1}]},
    ]}
    children = base(8, "Pocket watch") + [
        {"picture": back_pic, "x": 350, "y": WY, "frames": [1, 1]},
        {"picture": outer_pic, "x": 350 - R, "y": WY, "frames": [1, 1]},
        {"symbol": "L12WatchSwing", "frames": [2, 2]},
        area(350 - R - 10, WY - R - 40, 2 * R + 20, 2 * R + 50, name="ClickMc", frames=[1, 1]),
    ]
    return {"L12Page8": {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": children},
            "L12WatchSwing": swing, "L12WatchLidInner": inner}

