"""View 1, the fountain wall: glazing above a dressed-stone wall, a wall fountain with a lion-mask
spout in the middle (its basin is spot 3, its feed pipe spot 1), a tiled wall box on the left
(spot 2) and a console table on the right (its drawer spot 4, the chest on it spot 5)."""
import math

from art.shell.room_conservatory import frond
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, line, path, picture, rect, shadow
from artkit.symbols import clip, inst, pic

from .walls import (fern, floor, glass_band, hanging_basket, ivy, palm, pot, skirting, stone_blocks,
                    stone_shade)


WALL_TOP = 236   # the stone wall's coping
FLOOR = 364      # where the wall meets the floor
PIPE_X = 200     # the fountain's feed pipe rises here (spot 1 sits on it)
PIPE_Y = 262     # and turns into the fountain here


def stele():
    """The fountain's back: an arched stone stele with a teal mosaic inlay and a lion-mask spout."""
    parts = [shadow(350, 300, 80, 10, 0.18),
             path("M282,304 L282,150 Q282,94 350,90 Q418,94 418,150 L418,304 Z", fill=P.stone, stroke=P.ink),
             path("M298,298 L298,156 Q298,110 350,107 Q402,110 402,156 L402,298 Z", fill=P.teal, stroke=P.teal_dk, sw=2.5)]
    # mosaic: small cream tesserae in rows over the inlay
    for r, y in enumerate(range(168, 296, 14)):
        for x in range(304 + (r % 2) * 7, 398, 14):
            parts.append(rect(x, y, 6, 6, fill=P.cream, opacity=0.35))
    # a carved scallop shell in the arch
    for a in range(-70, 71, 20):
        parts.append(path(f"M350,150 L{350 + 34 * _sin(a)},{150 - 34 * _cos(a)}", stroke=P.stone_dk, sw=2.5))
    parts += [path("M316,150 Q316,114 350,114 Q384,114 384,150 Z", fill="none", stroke=P.ink, sw=3),
              path("M318,150 L382,150", stroke=P.ink, sw=3)]
    # lion mask: mane, face, and the open mouth the water comes from
    parts += [circle(350, 200, 25, fill=P.copper_dk, stroke=P.ink),
              [circle(350 + 22 * _sin(a), 200 - 22 * _cos(a), 7, fill=P.copper, stroke=P.copper_dk, sw=2)
               for a in range(0, 360, 36)],
              circle(350, 200, 16, fill=P.copper, stroke=P.ink, sw=2.5),
              circle(344, 195, 2.4, fill=P.ink), circle(356, 195, 2.4, fill=P.ink),
              path("M346,201 L354,201 L350,206 Z", fill=P.copper_dk),
              ellipse(350, 211, 6, 4.5, fill="#2b1a10", stroke=P.ink, sw=2)]
    # a coping band across the top of the stele
    parts.append(path("M276,304 L424,304", stroke=P.ink, sw=3))
    return parts


def _sin(deg):
    return round(math.sin(math.radians(deg)), 4)


def _cos(deg):
    return round(math.cos(math.radians(deg)), 4)


def feed_pipe():
    """Copper pipe out of the floor, up past the valve (spot 1), along into the stele."""
    x, y = PIPE_X, PIPE_Y
    return [shadow(x, 376, 22, 5, 0.25),
            rect(x - 16, 364, 32, 10, r=3, fill=P.copper_dk, stroke=P.ink, sw=2.5),
            path(f"M{x - 8},368 L{x - 8},{y + 8} Q{x - 8},{y - 8} {x + 8},{y - 8} L286,{y - 8} "
                 f"L286,{y + 8} L{x + 16},{y + 8} Q{x + 8},{y + 8} {x + 8},{y + 16} L{x + 8},368 Z",
                 fill=P.copper, stroke=P.copper_dk),
            path(f"M{x - 3},360 L{x - 3},{y + 10}", stroke="#e2a070", sw=3),
            path(f"M{x + 12},{y - 3} L282,{y - 3}", stroke="#e2a070", sw=3),
            [rect(bx - 4, y - 11, 8, 22, r=2, fill=P.copper_dk, stroke=P.ink, sw=2) for bx in (244,)],
            rect(x - 12, 338, 24, 8, r=2, fill=P.copper_dk, stroke=P.ink, sw=2)]


def console_table():
    """The console table on the right; its drawer front and the chest on it are spots."""
    return [shadow(570, 398, 90, 8, 0.3),
            [rect(x, 296, 12, 100, r=2, fill=P.wood, stroke=P.wood_dk) for x in (506, 622)],
            rect(500, 296, 140, 46, fill=P.wood, stroke=P.wood_dk),
            rect(520, 302, 100, 34, r=3, fill="#4a2c16"),           # the drawer's opening (the drawer covers it)
            rect(494, 282, 152, 14, r=3, fill=P.wood_lt, stroke=P.wood_dk),
            line(500, 290, 640, 290, stroke=P.wood, sw=2),
            path("M512,342 Q518,356 512,370", stroke=P.wood_dk, sw=2),
            path("M628,342 Q622,356 628,370", stroke=P.wood_dk, sw=2)]


def background():
    defs = [stone_shade()]
    parts = [glass_band(WALL_TOP),
             hanging_basket(150, 102), hanging_basket(560, 92),
             stone_blocks(0, WALL_TOP + 10, 800, FLOOR, 4),
             rect(-4, WALL_TOP, 808, 14, r=3, fill="#f3ebd9", stroke=P.stone_dk, sw=2.5),
             skirting(FLOOR - 4),
             floor(FLOOR + 8),
             # the ivy climbing the wall beside the fountain
             ivy([(282, 300), (272, 276), (276, 250), (266, 226), (274, 200), (268, 176)], 1, 10),
             ivy([(418, 300), (430, 280), (424, 254), (434, 232), (428, 210)], 1, 10),
             # a tall palm at the far left, a fern behind the table
             fern(672, 318, 0.9, (-165, -140, -110, -80, -50)), pot(672, 318, 62, 56),
             stele(), feed_pipe(), console_table(),
             palm(34, 300, 0.95, (-150, -120, -95, -70, -45, -20)), pot(34, 300, 76, 70),
             # foreground leaves framing the view
             frond(-10, 480, 150, -50, P.deep, 0.3), frond(-10, 470, 120, -20, P.leaf, 0.3),
             frond(720, 484, 130, -120, P.deep, 0.3)]
    return picture("level1/view1/background.svg", (0, 0, 800, 480), parts, defs)


VIEW = 1


def build(art):
    """L12View1: background, the basin, its water (taps pass through it), then the other spots."""
    return {"L12View1": clip([pic(background(), mouse=False), art.spot(3), inst("L12Water", name="watermc", mouse=False),
                              art.spots(VIEW, but=[3])])}
