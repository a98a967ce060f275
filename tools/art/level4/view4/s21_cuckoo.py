"""Spot 21: the cuckoo clock, stopped: its chain hangs without a weight and the little door over
the dial is empty. The pine-cone weight (item 14) goes on the chain, the cuckoo (item 7) in at
its door; the clock runs, the cuckoo calls, and the drawer in its base drops a lens (item 15)."""
from artkit.palette import TOWER as P, TOWER_THINGS as T
from artkit.svg import Folder, circle, line, path, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 21
POS = (166, 150)
pictures = Folder("level4/view4")
LEAF = "#4f9d5b"


def clock_house(cx, top, s, drawer_open=False):
    """The carved house from the tip of its roof: roof, leaves, the bird's door, the dial, the base."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(cx + q(6), top + q(236), q(90), q(8), 0.2),
             poly([(cx, top), (cx + q(110), top + q(70)), (cx - q(110), top + q(70))], fill=P.oak_dk, stroke=P.ink, sw=sw),
             [path(f"M{cx + sx * q(20)},{top + q(20)} Q{cx + sx * q(60)},{top + q(30)} {cx + sx * q(100)},{top + q(70)}", stroke=P.oak_lt, sw=max(1, q(4)))
              for sx in (-1, 1)],
             rect(cx - q(80), top + q(60), q(160), q(150), r=q(6), fill=P.oak, stroke=P.ink, sw=sw),
             [path(f"M{cx + sx * q(80)},{top + q(80)} q{sx * q(24)},{q(10)} {sx * q(20)},{q(40)} q{-sx * q(10)},{-q(8)} {-sx * q(20)},{-q(8)}", fill=LEAF,
                   stroke=P.ink, sw=max(1, 2 * s)) for sx in (-1, 1)],
             rect(cx - q(24), top + q(70), q(48), q(40), r=q(4), fill="#1a1008", stroke=P.ink, sw=sw),
             circle(cx, top + q(150), q(42), fill="#f3ead6", stroke=P.ink, sw=sw),
             [line(cx + q(34) * c, top + q(150) + q(34) * d, cx + q(40) * c, top + q(150) + q(40) * d, stroke=P.ink, sw=max(1, q(3)))
              for c, d in ((1, 0), (0, 1), (-1, 0), (0, -1))],
             line(cx, top + q(150), cx, top + q(120), stroke=P.ink, sw=max(1, q(4))),
             line(cx, top + q(150), cx + q(22), top + q(160), stroke=P.ink, sw=max(1, q(3))),
             rect(cx - q(60), top + q(206), q(120), q(26), r=q(4), fill=P.oak_dk, stroke=P.ink, sw=sw)]
    if drawer_open:
        parts += [rect(cx - q(46), top + q(222), q(92), q(40), r=q(3), fill="#1a1008", stroke=P.ink, sw=sw), drawer_lip(cx, top, s)]
    return parts


def drawer_lip(cx, top, s):
    """The open drawer's front, drawn again over what lies in it."""
    q = lambda v: v * s
    return [rect(cx - q(50), top + q(248), q(100), q(18), r=q(3), fill=P.oak_lt, stroke=P.ink, sw=max(1.5, 3 * min(1, s * 1.6))),
            circle(cx, top + q(257), q(4), fill=P.brass, stroke=P.ink, sw=max(1, 1.5 * s))]


def chains(cx, top, s, upto):
    q = lambda v: v * s
    return [line(cx + dx * s, top + q(232), cx + dx * s, top + q(upto), stroke=T.brass_dk, sw=max(1, q(4))) for dx in (-30, 30)]


def thumb():
    x, y = POS
    s, top = 0.34, y - 48
    box = (x - 40, top - 2, 80, 130)
    a1 = pictures.write("s21_thumb_a1.svg", box, [clock_house(x, top, s), chains(x, top, s, 330)])
    a2 = pictures.write("s21_thumb_a2.svg", box, [clock_house(x, top, s), chains(x, top, s, 330)])
    a3 = pictures.write("s21_thumb_a3.svg", box, [chains(x, top, s, 330), clock_house(x, top, s, drawer_open=True)])
    return clip([pic(a1, frames=[1, 1], **at_stage(POS)), pic(a2, frames=[2, 2], **at_stage(POS)), pic(a3, frames=[3, 3], **at_stage(POS)),
                 inst("Item3_14", x=-10, y=332 * s - 48, scale=0.34, frames=[2, 2], mouse=False),
                 inst("Item3_14", x=-10, y=332 * s - 48, scale=0.34, frames=[3, 3], mouse=False),
                 inst("Item3_7", x=0, y=90 * s - 48, scale=0.3, frames=[3, 3], mouse=False),
                 inst("Item3_15", name="obj15_0", x=0, y=236 * s - 48, scale=0.8 * s, frames=[3, 3])],
                frames=3, labels={"a1": 1, "a2": 2, "a3": 3})


def inner():
    defs, back = closeup_wall("s21", floor_y=440, seed=39)
    cx, top, s = 290, 30, 1.0
    bg = pictures.write("s21_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    house = pictures.write("s21_house.svg", (0, 0, 800, 480), clock_house(cx, top, s))
    house_open = pictures.write("s21_house_open.svg", (0, 0, 800, 480), clock_house(cx, top, s, drawer_open=True))
    chain = pictures.write("s21_chains.svg", (0, 0, 800, 480), chains(cx, top, s, 280))
    lip = pictures.write("s21_drawer_lip.svg", (cx - 54, top + 244, 108, 26), drawer_lip(cx, top, s))
    hook = (cx - 30 * s, top + 280 * s)
    door = (cx, top + 90 * s)
    weight = inst("Item3_14", x=hook[0], y=hook[1] + 26, scale=1.4, mouse=False)
    last = 26
    return clip([
        pic(bg),
        pic(chain),
        pic(house, frames=[1, 19]),
        pic(house_open, frames=[20, last]),
        # a1 → a2: the weight is hung on the chain (it settles in the 300 ms before the door wants the bird);
        # it stays there, below the drawer that later opens
        dict(weight, frames=[3, last]),
        inst(f"L3WeightHang", x=hook[0], y=hook[1] + 26, frames=[2, 2]),
        # a3 → a4: the bird goes in, the clock runs, the bird calls, the drawer drops the lens
        inst("Item3_7", x=door[0], y=door[1], scale=1.3, frames=[3, last], mouse=False,
             keys=[key(3, x=door[0] + 90, y=door[1] + 80, alpha=0.4, scale=2.0), key(7, x=door[0], y=door[1], alpha=1, scale=1.0, ease="out"),
                   key(10, x=door[0], scale=1.0), key(13, x=door[0] + 40, scale=1.3, ease="out"), key(16, x=door[0] + 10, scale=1.1),
                   key(18, x=door[0] + 40, scale=1.3), key(22, x=door[0], scale=1.0, ease="in")]),
        # the lens lies in the open drawer, between the chains, clear of the weight
        inst("Item3_15", name="obj15_0", x=cx, y=top + 236 * s, scale=0.8, frames="a4"),
        pic(lip, frames=[20, last]),
        flash(cx, top + 236 * s, 20, 24, 0.9),
        area(hook[0] - 50, hook[1] - 40, 100, 110, name="hitMc", frames="a1"),
        area(door[0] - 50, door[1] - 44, 100, 88, name="hitMc1", frames="a2"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last}), {
        "frames": 9, "autoplay": True, "mouse": False, "children": [
            inst("Item3_14", scale=1.4, keys=[key(1, x=70, y=60, scale=2.2, alpha=0.4), key(8, x=0, y=0, scale=1.4, alpha=1, ease="out")])]}


def build(art):
    inner_clip, hang = inner()
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner_clip, "L3WeightHang": hang}
