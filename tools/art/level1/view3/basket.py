"""Spot 15, the hanging basket: a terracotta bowl of trailing plants on a rope. The shears cut the
rope, the basket drops and tips over, and the candle hidden in it rolls out."""
from art.shell.room_conservatory import frond, glass_wall
from art.shell.room_kit import floor_tiles
from artkit.palette import BENCH_CORNER as P
from artkit.svg import centred, circle, ellipse, f, group, line, path, rect, shadow
from artkit.symbols import area, pic

from . import write
from ..items.items_things import candle
from .vines import shears_half

SPOT, POS = 15, (440, 150)
A3 = 18
ROPE = "#b08a54"
ROPE_DK = "#6e5430"
ROPE_PALE = "#e2c893"
FLOWER = "#f28aa0"


def rope(x, y0, y1, s=1.0):
    parts = [line(x, y0, x, y1, stroke=ROPE_DK, sw=7 * s), line(x, y0, x, y1, stroke=ROPE, sw=4 * s)]
    parts += [line(x - 2.5 * s, y, x + 2.5 * s, y + 4 * s, stroke=ROPE_DK, sw=1.2 * s) for y in
              range(int(y0) + 3, int(y1) - 3, max(4, int(7 * s)))]
    return parts


def frayed(x, y, s=1.0):
    return [path(f"M{x - 3 * s},{y} l{-3 * s},{6 * s} M{x},{y} l0,{8 * s} M{x + 3 * s},{y} l{3 * s},{6 * s}",
                 stroke=ROPE_DK, sw=2 * s)]


def worn(x, y, s=1.0):
    """The rope's weak spot, pale and fraying: the place to cut it."""
    fibres = [path(f"M{x + dx * s},{y + dy * s} l{ex * s},{ey * s}", stroke=ROPE_DK, sw=1.6 * s)
              for dx, dy, ex, ey in ((-2, -6, -7, -4), (2, -3, 8, -5), (-2, 2, -8, 3), (2, 5, 7, 5), (0, 0, -6, 0))]
    return [rect(x - 2.6 * s, y - 9 * s, 5.2 * s, 18 * s, r=2 * s, fill=ROPE_PALE, stroke=ROPE_DK, sw=1.2 * s), fibres]


def candle_peeking(x, y, s):
    """The candle hidden among the plants, its wick and wax showing over the rim."""
    return group(candle(), transform=f"translate({f(x)},{f(y)}) rotate(-14) scale({f(s)})")


def basket(s=1.0):
    """The basket hanging from its ring at (0, 0); its rim at y = 70·s."""
    rim, w = 70 * s, 70 * s
    cords = [line(0, 0, dx * s, rim, stroke=ROPE_DK, sw=2.5 * s) for dx in (-62, 0, 62)]
    trailing = []
    for k, dx in enumerate((-56, -30, 28, 52)):
        x = dx * s
        trailing.append(path(f"M{x},{rim + 20 * s} Q{x + 10 * s},{rim + 60 * s} {x - 6 * s},{rim + (90 + 12 * k) * s}",
                             stroke=P.deep, sw=3 * s))
        trailing += [frond(x + (4 - j * 3) * s, rim + (38 + j * 20) * s, 18 * s, 60 + j * 40 + k * 15,
                           P.fresh if (j + k) % 2 else P.leaf, 0.5) for j in range(3)]
    crown = [frond(dx * s, rim + 4 * s, (34 + (i % 3) * 6) * s, a, P.fresh if i % 2 else P.leaf, 0.42)
             for i, (dx, a) in enumerate(((-40, -160), (-30, -128), (-12, -100), (6, -80), (22, -55), (40, -22),
                                          (-4, -115), (14, -66)))]
    flowers = [[circle(x * s, y * s, 6 * s, fill=FLOWER, stroke="#a3425a", sw=2 * s),
                circle(x * s, y * s, 2 * s, fill="#ffd166")] for x, y in ((-26, 50), (16, 44), (38, 58), (-6, 60))]
    bowl = [path(f"M{-w},{rim} L{w},{rim} Q{w * 0.9},{rim + 46 * s} 0,{rim + 50 * s} Q{-w * 0.9},{rim + 46 * s} {-w},{rim} Z",
                 fill=P.terra, stroke=P.terra_dk, sw=3 * s),
            rect(-w - 6 * s, rim - 6 * s, 2 * w + 12 * s, 12 * s, r=4 * s, fill=P.terra_lt, stroke=P.terra_dk, sw=3 * s),
            path(f"M{-w * 0.6},{rim + 16 * s} Q{-w * 0.5},{rim + 34 * s} {-w * 0.2},{rim + 40 * s}",
                 stroke="#e39a72", sw=3 * s)]
    return [cords, trailing, crown, flowers, candle_peeking(26 * s, rim - 20 * s, 1.2 * s), bowl,
            circle(0, 0, 6 * s, stroke=ROPE_DK, sw=3 * s)]


def fallen(s=1.0):
    """The basket lying on its side, its mouth to the right, soil and plants spilled out of it;
    the origin is on the ground under the bowl."""
    def p(x, y):
        return f"{f(x * s)},{f(y * s)}"
    trailing = [path(f"M{p(-10, -60)} Q{p(-70, -40)} {p(-110, -4)}", stroke=P.deep, sw=3 * s),
                [frond((-50 - j * 20) * s, (-30 + j * 9) * s, 18 * s, 150 + j * 25, P.leaf if j % 2 else P.fresh, 0.5)
                 for j in range(3)]]
    bowl = [path(f"M{p(12, -94)} A{f(52 * s)},{f(47 * s)} 0 0,0 {p(12, 0)} Z", fill=P.terra, stroke=P.terra_dk, sw=3 * s),
            path(f"M{p(-16, -70)} Q{p(-30, -50)} {p(-22, -26)}", stroke="#e39a72", sw=3 * s),
            ellipse(16 * s, -47 * s, 13 * s, 50 * s, fill=P.terra_lt, stroke=P.terra_dk, sw=3 * s),
            ellipse(18 * s, -47 * s, 7 * s, 41 * s, fill="#5b3a24", stroke=P.terra_dk, sw=2 * s)]
    spill = [path(f"M{p(18, -38)} Q{p(44, -42)} {p(58, -24)} Q{p(76, -6)} {p(124, 0)} L{p(14, 0)} Z", fill="#5b3a24", stroke="#3b2414", sw=2.5 * s),
             [ellipse((40 + k * 18) * s, (-6 + k * 1.5) * s, 4 * s, 2.5 * s, fill="#3b2414") for k in range(4)]]
    plants = [frond((24 + k * 6) * s, (-40 + k * 8) * s, (34 + (k % 2) * 8) * s, -60 + k * 22, P.fresh if k % 2 else P.leaf, 0.42)
              for k in range(5)]
    flowers = [[circle(x * s, y * s, 6 * s, fill=FLOWER, stroke="#a3425a", sw=2 * s), circle(x * s, y * s, 2 * s, fill="#ffd166")]
               for x, y in ((58, -40), (80, -14), (44, -12))]
    return [shadow(10 * s, 2 * s, 110 * s, 8 * s, 0.22), trailing, bowl, spill, plants, flowers]


# ---------------------------------------------------------------- thumbnail (origin = the spot)

def thumb_pictures():
    hang = group(basket(0.62), transform="translate(0,-40)")
    return {
        "hanging": write("basket_thumb.svg", (-52, -88, 104, 184), [rope(0, -88, -46, 0.62), worn(0, -66, 0.62), hang]),
        "stub": write("basket_thumb_stub.svg", (-12, -88, 24, 52), [rope(0, -88, -46, 0.62), frayed(0, -46, 0.62)]),
        "fallen": write("basket_thumb_fallen.svg", (-44, 76, 100, 44), group(fallen(0.42), transform="translate(0,116)")),
    }


def thumb_symbol(p):
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
        pic(p["hanging"], frames=[1, 1]),
        pic(p["stub"], frames=[2, 2]),
        pic(p["fallen"], frames=[2, 2]),
        {"name": "obj14_0", "symbol": "Item12_14", "x": 38, "y": 106, "scale": 0.42, "rotation": 80, "frames": [2, 2]},
    ]}


# ---------------------------------------------------------------- close-up

HANG = (250, 160)  # the basket's ring in the close-up
CUT = 112  # where the shears cut the rope
GROUND = 412
DROP = GROUND - (HANG[1] + 170)  # how far the basket falls


def room_picture():
    """The corner of the room behind the basket's close-up (and the maze table's)."""
    room = [glass_wall(), rect(0, 330, 800, 30, fill=P.terra, stroke=P.terra_dk),
            [line(x, 330, x, 360, stroke=P.terra_dk, sw=2) for x in range(40, 800, 80)],
            floor_tiles(360, 350, 120, [360, 390, 430, 480], [P.stone, "#e6b58f"], stroke="#c99a77"),
            rect(0, 0, 800, 480, fill="#ffffff", opacity=0.12)]
    return write("basket_in_room.svg", (0, 0, 800, 480), room)


def inner_pictures():
    x, y = HANG
    return {
        "room": room_picture(),
        "rope_top": write("basket_in_rope_top.svg", (x - 12, -4, 24, CUT + 16), [rope(x, -4, CUT, 1.6), frayed(x, CUT, 1.6)]),
        "worn": write("basket_in_worn.svg", (x - 20, CUT - 18, 40, 36), worn(x, CUT, 1.6)),
        "hanging": write("basket_in_hanging.svg", (-130, CUT - y - 4, 260, 330),
                         [rope(0, CUT - y, 0, 1.6), basket(1.4)]),
        "shadow": write("basket_in_shadow.svg", centred(260, 30, x, GROUND), shadow(x, GROUND, 110, 10, 0.18)),
        "fallen": write("basket_in_fallen.svg", (x - 200, GROUND - 170, 400, 190), group(fallen(1.6), transform=f"translate({x},{GROUND})")),
        "shear_top": write("basket_in_shear_top.svg", (-96, -30, 196, 44), shears_half(True)),
        "shear_bot": write("basket_in_shear_bot.svg", (-96, -14, 196, 44), shears_half(False)),
    }


def inner_symbol(p):
    x, y = HANG
    fall = [{"frame": 1, "y": y, "rotation": 0}, {"frame": 5, "y": y, "rotation": 0, "ease": "in"},
            {"frame": 11, "y": y + DROP, "rotation": 4, "ease": "out"},
            {"frame": 14, "y": y + DROP - 4, "rotation": -8}, {"frame": 16, "y": y + DROP, "rotation": -30}]
    fade = {"frame": 12, "alpha": 0}
    return {"frames": A3, "labels": {"a1": 1, "a2": 2, "a3": A3}, "children": [
        pic(p["room"]),
        pic(p["shadow"], frames=[1, 16]),
        pic(p["rope_top"]),
        pic(p["hanging"], frames=[1, 16], x=x, y=y, keys=fall),
        pic(p["worn"], frames=[1, 4]),
        pic(p["fallen"], frames=[17, A3]),
        pic(p["shear_top"], frames=[2, 12], x=x - 60, y=CUT,
            keys=[{"frame": 2, "rotation": -26, "alpha": 1}, {"frame": 5, "rotation": 0, "ease": "hold"},
                  {"frame": 8, "alpha": 1}, fade]),
        pic(p["shear_bot"], frames=[2, 12], x=x - 60, y=CUT,
            keys=[{"frame": 2, "rotation": 26, "alpha": 1}, {"frame": 5, "rotation": 0, "ease": "hold"},
                  {"frame": 8, "alpha": 1}, fade]),
        area((x - 55, 58, 110, 100), frames=[1, 1], name="hitMc"),
        {"name": "obj14_0", "symbol": "Item12_14", "x": 500, "y": 392, "scale": 1.0, "rotation": 80, "frames": [A3, A3]},
    ]}


def build(art):
    return {"L12Thumb15": thumb_symbol(thumb_pictures()), "L12Inner15": inner_symbol(inner_pictures())}
