"""View 3's backdrop: the glass wall, a brick pier, the potting bench, the bird table under the
cage, the pot the trowel stands in, and the tiled floor. The spots draw on top of it."""
from art.shell.room_conservatory import frond, glass_wall
from art.shell.room_kit import floor_tiles
from artkit.palette import BENCH_CORNER as P
from artkit.svg import circle, ellipse, line, path, poly, rect, shadow
from artkit.symbols import clip, inst, pic

from . import write

FLOOR = 368  # where things stand on the tiles
SKIRT = 330  # top of the terracotta skirting at the foot of the glass
PIER = (212, 352)  # the brick pier the vines grow on
BENCH = (236, 502, 266)  # left, right, top of the potting bench
BIRD_TABLE = (120, 292)  # centre of the bird table's tray top


def bricks(x0, y0, x1, y1, h=16, w=34, stroke=P.brick_dk):
    """A running bond of bricks filling a rectangle, drawn as mortar lines over brick red."""
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=P.brick)]
    row = 0
    y = y0
    while y < y1:
        off = (w / 2) if row % 2 else 0
        x = x0 - off
        while x < x1:
            bx0, bx1 = max(x, x0), min(x + w, x1)
            if bx1 - bx0 > 4 and (row * 7 + int(x)) % 5 == 0:
                parts.append(rect(bx0 + 1, y + 1, bx1 - bx0 - 2, min(h, y1 - y) - 2, fill=P.brick_lt))
            x += w
        row += 1
        y += h
    y = y0 + h
    while y < y1:
        parts.append(line(x0, y, x1, y, stroke=P.mortar, sw=2))
        y += h
    row = 0
    y = y0
    while y < y1:
        off = (w / 2) if row % 2 else 0
        x = x0 - off + w
        while x < x1:
            if x > x0:
                parts.append(line(x, y, x, min(y + h, y1), stroke=P.mortar, sw=2))
            x += w
        row += 1
        y += h
    parts.append(rect(x0, y0, x1 - x0, y1 - y0, stroke=stroke))
    return parts


def pier():
    x0, x1 = PIER
    return [rect(x1, 40, 10, SKIRT - 40, fill=P.ink, opacity=0.12),
            bricks(x0, 30, x1, SKIRT),
            rect(x0 - 8, 24, x1 - x0 + 16, 14, r=3, fill=P.stone, stroke="#b9a987")]


def bench():
    x0, x1, top = BENCH
    legs = [rect(x, top + 12, 14, FLOOR - top - 8, fill=P.wood_dk, stroke=P.wood_ink) for x in (x0 + 10, x1 - 24)]
    return [
        shadow((x0 + x1) / 2, FLOOR + 6, (x1 - x0) * 0.55, 10, 0.2),
        legs,
        rect(x0 + 16, 326, x1 - x0 - 32, 10, fill=P.wood_dk, stroke=P.wood_ink),  # lower shelf
        # seed trays and small pots on the shelf
        rect(x0 + 40, 308, 70, 18, r=2, fill=P.terra, stroke=P.terra_dk),
        [path(f"M{x0 + 48 + k * 16},308 q-4,-10 2,-16 M{x0 + 50 + k * 16},308 q6,-8 10,-10", stroke=P.leaf, sw=3)
         for k in range(4)],
        [poly([(cx - 14, 302), (cx + 14, 302), (cx + 10, 326), (cx - 10, 326)], fill=P.terra, stroke=P.terra_dk)
         for cx in (x1 - 130, x1 - 96)],
        [rect(cx - 17, 298, 34, 7, r=2, fill=P.terra_lt, stroke=P.terra_dk) for cx in (x1 - 130, x1 - 96)],
        # the top plank
        rect(x0, top, x1 - x0, 16, r=3, fill=P.wood, stroke=P.wood_ink),
        line(x0 + 6, top + 5, x1 - 6, top + 5, stroke=P.wood_lt, sw=3),
        rect(x0 + 4, top + 16, x1 - x0 - 8, 8, fill=P.wood_dk, stroke=P.wood_ink),
        # a seedling pot and a stack of pots at the back of the plank
        poly([(318, 240), (346, 240), (342, 266), (322, 266)], fill=P.terra, stroke=P.terra_dk),
        rect(314, 236, 36, 8, r=2, fill=P.terra_lt, stroke=P.terra_dk),
        [frond(332, 236, 22, a, P.leaf if i % 2 else P.fresh, 0.5) for i, a in enumerate((-150, -110, -70, -30))],
    ]


def sack():
    """A sack of potting soil slumped under the bench."""
    return [shadow(452, FLOOR + 2, 40, 6, 0.2),
            path("M418,368 Q410,330 424,318 L432,304 Q452,298 470,306 L480,318 Q494,336 486,368 Z",
                 fill="#c9a36b", stroke="#7a5a30"),
            path("M428,318 Q452,326 478,318", stroke="#7a5a30", sw=3),
            path("M432,304 q6,-10 14,-4 q8,-8 16,2", stroke="#7a5a30", sw=3),
            path("M430,340 Q452,348 476,338 M434,352 Q452,358 474,350", stroke="#a88450", sw=2.5),
            rect(438, 330, 28, 14, r=3, fill=P.stone, stroke="#7a5a30", sw=2),
            circle(452, 337, 4, fill=P.leaf)]


def bird_table():
    cx, top = BIRD_TABLE
    return [
        shadow(cx, FLOOR + 4, 34, 7, 0.2),
        poly([(cx - 26, FLOOR + 2), (cx + 26, FLOOR + 2), (cx + 12, FLOOR - 10), (cx - 12, FLOOR - 10)],
             fill=P.wood_dk, stroke=P.wood_ink),
        rect(cx - 6, top + 10, 12, FLOOR - top - 18, fill=P.wood, stroke=P.wood_ink),
        # the tray the bird lands on
        rect(cx - 46, top, 92, 12, r=3, fill=P.wood_lt, stroke=P.wood_ink),
        rect(cx - 40, top + 12, 80, 5, fill=P.wood_dk, stroke=P.wood_ink),
        # a few seeds on the tray
        [ellipse(cx + dx, top + 4, 2.5, 1.6, fill="#e9d29a") for dx in (-20, -14, 6, 24)],
    ]


def chains():
    """The cage's chain and the basket's rope, from the roof down to their spots."""
    links = [ellipse(120, y, 3, 5, stroke="#5d5a52", sw=2.5) for y in range(-2, 64, 8)]
    return [links, line(440, -4, 440, 64, stroke="#b08a54", sw=5), line(440, -4, 440, 64, stroke="#7a5a30", sw=1.5),
            rect(104, 0, 32, 10, r=3, fill=P.teal_dk), rect(424, 0, 32, 10, r=3, fill=P.teal_dk)]


def trowel_pot():
    cx = 196
    return [shadow(cx, 414, 46, 9, 0.22),
            poly([(cx - 38, 372), (cx + 38, 372), (cx + 28, 414), (cx - 28, 414)],
                 fill=P.terra, stroke=P.terra_dk),
            path(f"M{cx - 28},388 q-2,10 0,20", stroke=P.terra_lt, sw=4, opacity=0.7),
            ellipse(cx, 368, 38, 8, fill="#5b3a24", stroke=P.terra_dk)]


def trowel_pot_rim():
    """The front of the pot's rim, drawn over the trowel's blade."""
    cx = 196
    return path(f"M{cx - 42},366 L{cx + 42},366 L{cx + 42},378 Q{cx},386 {cx - 42},378 Z",
                fill=P.terra_lt, stroke=P.terra_dk)


def foreground():
    """Leaves in the corners framing the view (drawn over everything, taking no taps)."""
    return [frond(-10, 480, 150, -50, P.deep, 0.3), frond(-14, 470, 120, -20, P.leaf, 0.3),
            frond(812, 480, 160, -128, P.deep, 0.3), frond(812, 472, 120, -160, P.leaf, 0.3)]


def background():
    parts = [glass_wall(),
             rect(0, SKIRT, 800, 26, fill=P.terra, stroke=P.terra_dk),
             [line(x, SKIRT, x, SKIRT + 26, stroke=P.terra_dk, sw=2) for x in range(40, 800, 80)],
             floor_tiles(SKIRT + 26, 350, 150, [SKIRT + 26, 376, 402, 436, 480], [P.stone, "#e6b58f"],
                         stroke="#c99a77"),
             pier(), chains(), bench(), sack(), bird_table(), trowel_pot(),
             # a fern in a pot behind the maze table, to the right
             [frond(700, 312, 110 + (i % 2) * 20, a, P.leaf if i % 2 else P.deep) for i, a in
              enumerate((-160, -130, -105, -80, -55, -30))],
             shadow(700, FLOOR + 2, 40, 8),
             poly([(670, 310), (730, 310), (722, FLOOR), (678, FLOOR)], fill=P.terra, stroke=P.terra_dk),
             rect(664, 304, 72, 12, r=3, fill=P.terra_lt, stroke=P.terra_dk)]
    return {
        "back": write("view_back.svg", (0, 0, 800, 480), parts),
        "rim": write("view_pot_rim.svg", (150, 362, 92, 28), trowel_pot_rim()),
        "front": write("view_front.svg", (0, 330, 800, 150), foreground()),
    }


VIEW = 3


def build(art):
    """L12View3: the back wall, the vines, basket and maze table, the pickups on the floor and
    the bench, the pot's rim over the trowel, the birdcage, then the foreground leaves."""
    back = background()
    return {"L12View3": clip([
        pic(back["back"]),
        art.spots(VIEW, but=[13]),
        inst("Item12_26", name="obj26_0", x=200, y=340, scale=0.9, rotation=-12),
        pic(back["rim"], mouse=False),
        inst("L12Screwdriver", name="obj10_0", x=440, y=404, scale=0.85),
        inst("Item12_13", name="obj13_0", x=378, y=258, scale=0.8),
        art.spot(13),
        pic(back["front"], mouse=False),
    ]), "L12Screwdriver": screwdriver()}


def screwdriver():
    """The screwdriver lying on the tiles with its shadow, which goes when it is taken."""
    shade = write("screwdriver_shadow.svg", (-42, 8, 84, 17), ellipse(0, 16.5, 40, 7, fill=P.ink, opacity=0.18))
    return clip([pic(shade, mouse=False), inst("Item12_10")])
