"""Spot 16: a gear train on an iron plate, one axle bare and a square crank socket beside it.
The cog (item 1) goes on the axle and meshes; the crank (item 5, which comes back afterwards)
turns the train, and the little door the train drives slides up on a carved cuckoo (item 7)."""
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, gear_path, line, path, rect, shadow, translate
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 16
POS = (352, 262)
pictures = Folder("level4/view3")
BIG, AXLE, SOCKET = (240, 230, 74), (364, 180), (470, 300)
DOOR = (430, 110, 120, 90)


def gear_pic(r, teeth, fill, dark):
    return [path(gear_path(0, 0, r, r - 12, teeth), fill=fill, stroke=P.ink),
            circle(0, 0, r - 22, stroke=dark, sw=6),
            [line(0, 0, *((r - 22) * c for c in v), stroke=dark, sw=7) for v in ((1, 0), (-0.5, 0.866), (-0.5, -0.866))],
            circle(0, 0, 10, fill=P.iron_dk, stroke=P.ink)]


def plate(s=1, ox=0, oy=0):
    q = lambda v: v * s
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [shadow(ox + q(350), oy + q(386), q(240), q(12), 0.25),
            rect(ox + q(120), oy + q(80), q(460), q(296), r=q(16), fill=P.iron, stroke=P.ink, sw=sw),
            rect(ox + q(132), oy + q(92), q(436), q(272), r=q(10), stroke=P.iron_lt, sw=max(1, 2 * s)),
            circle(ox + q(AXLE[0]), oy + q(AXLE[1]), q(9), fill=P.iron_lt, stroke=P.ink, sw=sw),
            rect(ox + q(SOCKET[0] - 20), oy + q(SOCKET[1] - 20), q(40), q(40), r=q(6), fill=P.brass, stroke=P.ink, sw=sw),
            rect(ox + q(SOCKET[0] - 8), oy + q(SOCKET[1] - 8), q(16), q(16), fill=P.ink),
            rect(ox + q(DOOR[0] - 8), oy + q(DOOR[1] - 8), q(DOOR[2] + 16), q(DOOR[3] + 16), r=q(6), fill=P.oak_dk, stroke=P.ink, sw=sw),
            rect(ox + q(DOOR[0]), oy + q(DOOR[1]), q(DOOR[2]), q(DOOR[3]), fill="#1a1008")]


def thumb():
    x, y = POS
    s = 0.24
    ox, oy = x - 350 * s, y - 230 * s
    a1 = pictures.write("s16_thumb_a1.svg", (ox + 120 * s - 4, oy + 80 * s - 4, 460 * s + 8, 296 * s + 12),
                        [plate(s, ox, oy), translate(_scaled(gear_pic(BIG[2], 16, P.copper, P.copper_dk), s), ox + BIG[0] * s, oy + BIG[1] * s),
                         rect(ox + DOOR[0] * s, oy + DOOR[1] * s, DOOR[2] * s, DOOR[3] * s, fill=P.oak_lt, stroke=P.oak_dk, sw=1.5)])
    a2 = pictures.write("s16_thumb_a2.svg", (ox + 120 * s - 4, oy + 80 * s - 4, 460 * s + 8, 296 * s + 12),
                        [plate(s, ox, oy), translate(_scaled(gear_pic(BIG[2], 16, P.copper, P.copper_dk), s), ox + BIG[0] * s, oy + BIG[1] * s),
                         translate(_scaled(gear_pic(52, 12, P.brass, P.brass_dk), s), ox + AXLE[0] * s, oy + AXLE[1] * s)])
    return clip([pic(a1, frames=[1, 1], **at_stage(POS)), pic(a2, frames=[2, 2], **at_stage(POS))],
                frames=2, labels={"a1": 1, "a2": 2})


def _scaled(parts, s):
    from artkit.svg import scaled
    return scaled(parts, s)


def inner():
    defs, back = closeup_wall("s16", floor_y=420, seed=31)
    bg = pictures.write("s16_inner_bg.svg", (0, 0, 800, 480), [back, plate()], defs)
    big = pictures.write("s16_gear_big.svg", (-80, -80, 160, 160), gear_pic(BIG[2], 16, P.copper, P.copper_dk))
    small = pictures.write("s16_gear_small.svg", (-56, -56, 112, 112), gear_pic(52, 12, P.brass, P.brass_dk))
    door = pictures.write("s16_door.svg", (DOOR[0] - 2, DOOR[1] - 2, DOOR[2] + 4, DOOR[3] + 4),
                          [rect(DOOR[0], DOOR[1], DOOR[2], DOOR[3], fill=P.oak_lt, stroke=P.oak_dk),
                           [line(DOOR[0] + 6, DOOR[1] + f, DOOR[0] + DOOR[2] - 6, DOOR[1] + f, stroke=P.oak_dk, sw=2) for f in (30, 60)]])
    turn_big = [key(16, rotation=0), key(28, rotation=-120, ease="out")]
    turn_small = [key(16, rotation=0), key(28, rotation=170, ease="out")]
    last = 30
    return clip([
        pic(bg),
        inst("Item3_7", name="obj7_0", x=DOOR[0] + DOOR[2] / 2, y=DOOR[1] + DOOR[3] / 2, scale=1.3, frames="a5"),
        pic(door, frames=[1, last], keys=[key(20, y=0), key(28, y=-70, alpha=0.0, ease="in")]),
        pic(big, x=BIG[0], y=BIG[1], keys=turn_big),
        arrive(1, (AXLE[0] + 60, AXLE[1] + 80), AXLE, 2, 9, 9, s0=3.0, s1=2.0),
        pic(small, x=AXLE[0], y=AXLE[1], frames=[10, last], keys=turn_small),
        flash(AXLE[0], AXLE[1], 8, 12, 0.9),
        # the crank: put in the socket, it turns the train once round
        inst("Item3_5", x=SOCKET[0] + 20, y=SOCKET[1] - 10, scale=1.8, frames=[14, 29], mouse=False,
             keys=[key(14, x=SOCKET[0] + 80, y=SOCKET[1] + 60, alpha=0.4, scale=2.4), key(16, x=SOCKET[0] + 20, y=SOCKET[1] - 10, alpha=1, scale=1.8, ease="out"),
                   key(22, rotation=0), key(27, rotation=180), key(29, alpha=0)]),
        area(AXLE[0] - 60, AXLE[1] - 60, 120, 120, name="hitMc", frames="a1"),
        area(SOCKET[0] - 50, SOCKET[1] - 50, 100, 100, name="hitMc1", frames="a3"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 13, "a4": 14, "a5": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
