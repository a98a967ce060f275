"""View 2, the potting wall: a brick wall under the glazing with a slate (spot 11), a brass gear
panel (spot 8) beside a shuttered niche (spot 12), a rusty hatch low in the bricks (spot 10); on
the floor a sundial plinth (spot 7), a crack in the tiles (spot 6) and the watering can (item 28);
on the right the potting bench with its locked cabinet (spot 9)."""
from art.shell.room_conservatory import frond
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, lin_grad, line, path, picture, poly, rect, shadow
from artkit.symbols import clip, inst, pic

from .walls import bricks, floor, glass_band, hanging_basket, ivy, skirting

WALL_TOP = 160
FLOOR = 356
BENCH = (548, 262, 700, 380)   # the potting bench: x0, top, x1, feet


def coping():
    return [rect(-4, WALL_TOP - 6, 808, 14, r=3, fill="#d9a58a", stroke=P.terra_dk, sw=2.5)]


def bench():
    x0, top, x1, feet = BENCH
    parts = [shadow((x0 + x1) / 2, feet + 2, (x1 - x0) / 2 + 10, 8, 0.3),
             [rect(x, top + 14, 14, feet - top - 14, r=2, fill=P.wood, stroke=P.wood_dk) for x in (x0 + 4, x1 - 18)],
             rect(x0 + 10, top + 14, x1 - x0 - 20, 110, fill="#7a4b26", stroke=P.wood_dk),  # behind the cabinet
             rect(x0 + 8, feet - 24, x1 - x0 - 16, 10, r=2, fill=P.wood, stroke=P.wood_dk),     # the low shelf
             rect(x0 - 6, top, x1 - x0 + 12, 16, r=3, fill=P.wood_lt, stroke=P.wood_dk),
             line(x0, top + 8, x1, top + 8, stroke=P.wood, sw=2)]
    # pots and seedlings on the bench top
    for cx, w, h, col in ((582, 34, 30, P.terra), (628, 44, 36, "#d97a4f"), (676, 30, 26, P.terra)):
        parts += [[frond(cx, top - h + 2, 26 + w * 0.4, a, P.leaf if i % 2 else P.fresh, 0.45)
                   for i, a in enumerate((-150, -115, -80, -45))],
                  poly([(cx - w / 2, top - h), (cx + w / 2, top - h), (cx + w * 0.38, top), (cx - w * 0.38, top)],
                       fill=col, stroke=P.terra_dk),
                  rect(cx - w / 2 - 4, top - h - 4, w + 8, 10, r=3, fill="#e08a5f", stroke=P.terra_dk, sw=2.5)]
    return parts


def sack(cx, base):
    """A sack of potting soil slumped against the wall."""
    return [shadow(cx, base, 46, 7, 0.3),
            path(f"M{cx - 40},{base} Q{cx - 48},{base - 50} {cx - 26},{base - 78} L{cx - 14},{base - 92} "
                 f"L{cx + 12},{base - 92} L{cx + 24},{base - 76} Q{cx + 46},{base - 46} {cx + 40},{base} Z",
                 fill="#c9a66b", stroke="#7a5a2a"),
            path(f"M{cx - 16},{base - 92} Q{cx},{base - 100} {cx + 14},{base - 92}", stroke="#7a5a2a", sw=3),
            path(f"M{cx - 24},{base - 40} L{cx + 22},{base - 40}", stroke="#8a6a3a", sw=3),
            path(f"M{cx - 20},{base - 30} Q{cx},{base - 24} {cx + 18},{base - 30}", stroke="#8a6a3a", sw=2.5),
            ellipse(cx + 30, base - 2, 16, 5, fill="#5a3a1e")]


def pot_stack(cx, base):
    """Spare pots stacked upside down by the wall."""
    parts = [shadow(cx, base, 30, 5, 0.3)]
    for i in range(3):
        y = base - i * 12
        parts.append(poly([(cx - 16, y - 26), (cx + 16, y - 26), (cx + 24, y), (cx - 24, y)], fill=P.terra if i % 2 else "#d97a4f",
                          stroke=P.terra_dk, sw=2.5))
    parts.append(rect(cx - 18, base - 58, 36, 8, r=3, fill="#d97a4f", stroke=P.terra_dk, sw=2.5))
    return parts


def background():
    defs = [lin_grad("v2Wall", [(0, "#ffffff", 0.1), (100, "#3a1a0c", 0.22)])]
    parts = [glass_band(WALL_TOP, beams=((200, 70), (560, 40))),
             hanging_basket(84, 96), hanging_basket(470, 88),
             bricks(0, WALL_TOP, 800, FLOOR, bh=18, bw=44, seed=3),
             rect(0, WALL_TOP, 800, FLOOR - WALL_TOP, fill="url(#v2Wall)"),
             coping(),
             skirting(FLOOR - 4),
             floor(FLOOR + 8, vp=(380, 150)),
             # the nail and string the slate hangs from
             circle(150, 186, 3.5, fill=P.ink),
             ivy([(12, 160), (28, 186), (20, 212), (34, 236), (26, 262), (40, 288)], 1, 10),
             ivy([(760, 160), (746, 190), (756, 216), (742, 240)], 1, 10),
             bench(), sack(52, 410), pot_stack(478, 376),
             frond(-10, 486, 140, -40, P.deep, 0.3), frond(716, 486, 120, -130, P.leaf, 0.3)]
    return picture("level1/view2/background.svg", (0, 0, 800, 480), parts, defs)


VIEW = 2


def build(art):
    """L12View2. The gear panel (spot 8) carries the niche's shutter, so it lies above spot 12."""
    return {"L12View2": clip([pic(background(), mouse=False), inst("Item12_28", name="obj28_0", x=128, y=404, scale=1.05),
                              art.spots(VIEW, first=[6, 7, 12])])}
