"""Spot 8: the steam pipe board behind a little door. Its valve wheel is missing (item 26 goes on
the bare stem); then its five pipe tiles must be swapped until the steam runs from the valve
through every tile to the whistle (the swap puzzle of five tiles: a square of four with a fifth
off its corner). Whole, the whistle blows and a hatch drops open on a spanner (item 24)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P, TOWER_THINGS
from artkit.svg import Folder, circle, ellipse, group, line, path, rect, shadow, tube
from artkit.symbols import area, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 8
POS = (560, 150)
pictures = Folder("level4/view2")
T = 96                                   # a tile's side
PLACES = {1: (398, 172), 2: (494, 172), 3: (494, 268), 4: (398, 268), 5: (302, 268)}
STEM = (224, 268)                        # the valve's stem, where the pipe comes in
WHISTLE = (398, 104)
# which sides each picture's pipe joins: 1 right-up, 2 left-up, 3 down-left, 4 left-right
JOINS = {1: ("right", "up"), 2: ("left", "up"), 3: ("down", "left"), 4: ("left", "right")}
SIDE = {"left": (-T / 2, 0), "right": (T / 2, 0), "up": (0, -T / 2), "down": (0, T / 2)}


def tile_picture(p):
    h = T / 2
    a, b = (SIDE[s] for s in JOINS[p])
    if p == 4:
        d = f"M{a[0]},{a[1]} L{b[0]},{b[1]}"
    else:
        d = f"M{a[0]},{a[1]} Q0,0 {b[0]},{b[1]}"
    return [rect(-h, -h, T, T, r=6, fill=P.stone_lt, stroke=P.iron_dk, sw=3),
            rect(-h + 6, -h + 6, T - 12, T - 12, r=4, fill="#c9ccd2"),
            [circle(cx, cy, 3, fill=P.iron_lt) for cx in (-h + 10, h - 10) for cy in (-h + 10, h - 10)],
            tube(d, P.copper, 22, cap="butt"),
            path(d, stroke=P.copper_lt, sw=5, opacity=0.7),
            [rect(sx - 6 if sx else -14, sy - 6 if sy else -14, 12 if sx else 28, 12 if sy else 28, r=2, fill=P.copper_dk,
                  stroke=P.ink, sw=2) for sx, sy in (a, b)]]


def tiles_art(art):
    pics = [pictures.write(f"s8_tile{p}.svg", (-T / 2 - 2, -T / 2 - 2, T + 4, T + 4), tile_picture(p)) for p in range(1, 5)]
    return {art.c.tile("8"): clip([pic(pics[p - 1], frames=[p, p], mouse=False) for p in range(1, 5)] +
                                  [area(-T / 2 + 2, -T / 2 + 2, T - 4, T - 4)], frames=4)}


def board_pictures(pics_of, frames):
    return [pic(f"level4/view2/s8_tile{pics_of[i - 1]}.svg", x=PLACES[i][0], y=PLACES[i][1], frames=frames, mouse=False)
            for i in range(1, 6)]


def board_back():
    """The board behind the tiles: the pipe from the wall to the stem, the whistle on top."""
    return [rect(196, 84, 370, 252, r=14, fill=P.oak, stroke=P.oak_dk),
            rect(206, 94, 350, 232, r=10, fill="#2d2118"),
            tube(f"M80,{STEM[1]} L{STEM[0] - 20},{STEM[1]}", P.copper, 22, cap="butt"),
            rect(STEM[0] - 26, STEM[1] - 22, 20, 44, r=4, fill=P.copper_dk, stroke=P.ink),
            tube(f"M{STEM[0] - 6},{STEM[1]} L{PLACES[5][0] - T / 2},{STEM[1]}", P.copper, 22, cap="butt"),
            rect(STEM[0] - 5, STEM[1] - 5, 10, 10, fill=P.iron_dk, stroke=P.ink, sw=2),
            # the whistle above tile 1, its pipe coming down to the tile's upper edge
            tube(f"M{WHISTLE[0]},86 L{WHISTLE[0]},{PLACES[1][1] - T / 2}", P.copper, 22, cap="butt"),
            rect(WHISTLE[0] - 14, PLACES[1][1] - T / 2 - 12, 28, 10, r=2, fill=P.copper_dk, stroke=P.ink, sw=2),
            rect(WHISTLE[0] - 11, 52, 22, 40, fill=P.brass, stroke=P.ink),
            rect(WHISTLE[0] - 16, 44, 32, 12, r=3, fill=P.brass_dk, stroke=P.ink),
            rect(WHISTLE[0] - 8, 72, 16, 6, fill=P.ink),
            # the hatch in the board's lower corner, where the spanner waits
            rect(470, 330, 100, 70, r=6, fill=P.oak_lt, stroke=P.oak_dk)]


def cabinet_door():
    return [rect(0, 0, 370, 252, r=14, fill=P.oak_lt, stroke=P.oak_dk),
            rect(18, 18, 334, 216, r=8, fill=P.oak, stroke=P.oak_dk),
            circle(340, 126, 10, fill=P.brass, stroke=P.ink)]


FAR = 0.6                                # the board's size in the first look, from a step back
BOARD_CENTRE = (381, 210)


def far(x, y):
    """A point of the board as the first, farther look shows it."""
    cx, cy = BOARD_CENTRE
    return cx + (x - cx) * FAR, cy + (y - cy) * FAR


def far_look():
    """The first look: the board's little door shut, small on the wall, its pipe and whistle."""
    cx, cy = BOARD_CENTRE
    px, py = far(80, STEM[1])
    return [tube(f"M0,{py} L{px + 2},{py}", P.copper, 22 * FAR, cap="butt"),
            group([board_back(), group(cabinet_door(), transform="translate(196,84)")],
                  transform=f"translate({cx},{cy}) scale({FAR}) translate({-cx},{-cy})")]


def thumb():
    x, y = POS
    # as in the close-up: the pipe leaves the board's left side low down and runs off into the wall
    pipe = [tube(f"M{x - 46},{y + 8} L{x - 92},{y + 8}", P.copper, 9, cap="butt"),
            rect(x - 98, y, 7, 16, r=2, fill=P.copper_dk, stroke=P.ink, sw=1.5)]
    closed = pictures.write("s8_thumb_a1.svg", (x - 100, y - 64, 152, 102),
                            [shadow(x + 4, y + 36, 46, 5, 0.2),
                             pipe,
                             rect(x - 6, y - 46, 12, 14, fill=P.brass, stroke=P.ink, sw=2),
                             rect(x - 48, y - 33, 96, 66, r=5, fill=P.oak_lt, stroke=P.oak_dk, sw=2.5),
                             rect(x - 42, y - 27, 84, 54, r=3, fill=P.oak, stroke=P.oak_dk, sw=2),
                             circle(x + 38, y, 3, fill=P.brass, stroke=P.ink, sw=1.5)])
    open_ = pictures.write("s8_thumb_a2.svg", (x - 100, y - 64, 152, 102),
                           [pipe,
                            rect(x - 6, y - 46, 12, 14, fill=P.brass, stroke=P.ink, sw=2),
                            rect(x - 48, y - 33, 96, 66, r=5, fill=P.oak, stroke=P.oak_dk, sw=2.5),
                            path(f"M{x - 40},{y + 8} L{x + 4},{y + 8} Q{x + 14},{y + 8} {x + 14},{y - 4} L{x + 14},{y - 22}",
                                 stroke=P.copper, sw=6),
                            circle(x - 34, y + 8, 7, fill=TOWER_THINGS.red, stroke=P.ink, sw=2), rect(x + 12, y + 14, 30, 16, fill="#24160b")])
    return thumb_clip(POS, closed, open_,
                      inst("Item3_24", name="obj24_0", x=27, y=22, scale=0.3, frames=[2, 2], rotation=-55))


def inner(art):
    swap = art.scene.swaps["8"]
    defs, back = closeup_wall("s8", floor_y=430, seed=16)
    bg = pictures.write("s8_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    board = pictures.write("s8_board.svg", (0, 0, 800, 480), board_back())
    shut = pictures.write("s8_far.svg", (0, 0, 800, 480), far_look())
    wheel_on = inst("Item3_26", x=STEM[0], y=STEM[1], scale=1.5, mouse=False)
    hatch_open = pictures.write("s8_hatch_open.svg", (466, 326, 108, 110),
                                [rect(470, 330, 100, 70, r=6, fill="#24160b", stroke=P.oak_dk),
                                 rect(470, 400, 100, 30, r=4, fill=P.oak_lt, stroke=P.oak_dk)])
    steam = pictures.write("s8_steam.svg", (-60, -80, 120, 90),
                           [circle(cx, cy, r, fill="#ffffff", opacity=0.7) for cx, cy, r in ((0, -10, 18), (-18, -34, 16), (16, -46, 20), (-4, -64, 14))])
    tiles = [inst(art.c.tile("8"), name=f"m{i}", x=PLACES[i][0], y=PLACES[i][1], frames="a3") for i in range(1, 6)]
    last = 22
    return clip([
        pic(bg),
        pic(board, frames=[2, last]),
        board_pictures(swap.start, "a2"),
        area(STEM[0] - 44, STEM[1] - 44, 88, 88, name="hitMc", frames="a2"),
        dict(wheel_on, frames=[3, 3]),
        tiles,
        board_pictures(swap.goal, [4, last]),
        dict(wheel_on, frames=[4, last], keys=[key(4, rotation=0), key(12, rotation=-240, ease="out")]),
        pic(steam, x=WHISTLE[0], y=46, frames=[10, 18], keys=[key(10, alpha=0, scale=0.5), key(13, alpha=1, scale=1), key(18, alpha=0, scale=1.4)]),
        pic(hatch_open, frames=[16, last]),
        inst("Item3_24", name="obj24_0", x=520, y=366, scale=1.3, rotation=-55, frames="a5"),
        flash(520, 366, 15, 19, 0.9),
        pic(shut, frames="a1"),
        area(*far(196, 84), 370 * FAR, 252 * FAR, name="ClickMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": last})


def build(art):
    symbols = tiles_art(art)
    symbols[art.c.thumb(SPOT)] = thumb()
    symbols[art.c.inner(SPOT)] = inner(art)
    return symbols
