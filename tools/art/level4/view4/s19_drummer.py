"""Spot 19: a tin drummer on the desk, his spring run down. Wound with the butterfly key
(item 19) he beats his drum, the drum's front springs open, and out drops a tied sack (item 20)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P, TOWER_THINGS as T
from artkit.svg import Folder, circle, ellipse, line, path, poly, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_oak

SPOT = 19
POS = (262, 290)
pictures = Folder("level4/view4")
RED, BLUE = "#c8424f", "#3f6fb0"


def drummer(cx, base, s, open_=False, arms=True):
    """The toy from its base (cx, base) upwards: stand, legs, coat, shako, the drum before him."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(cx, base + q(4), q(70), q(8), 0.3),
             rect(cx - q(60), base - q(24), q(120), q(24), r=q(4), fill=P.brass, stroke=P.ink, sw=sw),
             [rect(cx + q(dx), base - q(96), q(18), q(74), fill=BLUE, stroke=P.ink, sw=sw) for dx in (-22, 4)],
             rect(cx - q(34), base - q(176), q(68), q(86), r=q(10), fill=RED, stroke=P.ink, sw=sw),
             [line(cx - q(20), base - q(160) + i * q(18), cx + q(20), base - q(160) + i * q(18), stroke=T.gold, sw=max(1, q(4))) for i in range(4)],
             circle(cx, base - q(200), q(24), fill="#f1c9a5", stroke=P.ink, sw=sw),
             circle(cx - q(8), base - q(204), q(3), fill=P.ink), circle(cx + q(8), base - q(204), q(3), fill=P.ink),
             circle(cx - q(13), base - q(194), q(4), fill=RED, opacity=0.5), circle(cx + q(13), base - q(194), q(4), fill=RED, opacity=0.5),
             rect(cx - q(22), base - q(262), q(44), q(48), r=q(4), fill=P.iron_dk, stroke=P.ink, sw=sw),
             rect(cx - q(26), base - q(220), q(52), q(8), r=q(3), fill=P.iron_dk, stroke=P.ink, sw=sw),
             circle(cx, base - q(248), q(6), fill=T.gold, stroke=P.ink, sw=max(1, 1.5 * s)),
             # the winding socket in his side
             rect(cx + q(32), base - q(158), q(16), q(16), r=q(3), fill=T.gold, stroke=P.ink, sw=max(1, 2 * s)),
             rect(cx + q(37), base - q(153), q(6), q(6), fill=P.ink)]
    # the drum before him, its front a door
    dx, dy = cx, base - q(110)
    parts += [rect(dx - q(44), dy - q(30), q(88), q(62), r=q(6), fill=T.white, stroke=P.ink, sw=sw),
              [line(dx - q(44) + i * q(22), dy - q(30), dx - q(44) + (i + 1) * q(22), dy + q(32), stroke=RED, sw=max(1, q(3))) for i in range(4)],
              ellipse(dx, dy - q(30), q(44), q(10), fill="#f3ead6", stroke=P.ink, sw=sw)]
    if open_:
        parts.append(rect(dx - q(34), dy - q(16), q(68), q(42), r=q(4), fill="#24160b"))
    if arms:
        parts += [line(cx - q(28), base - q(150), cx - q(38), dy - q(44), stroke=P.ink, sw=max(1, q(5))),
                  line(cx + q(28), base - q(150), cx + q(38), dy - q(44), stroke=P.ink, sw=max(1, q(5)))]
    return parts


def thumb():
    x, y = POS
    s, base = 0.24, 318
    a1 = pictures.write("s19_thumb_a1.svg", (x - 20, base - 66, 40, 70), drummer(x, base, s))
    a2 = pictures.write("s19_thumb_a2.svg", (x - 20, base - 66, 40, 70), drummer(x, base, s, open_=True))
    return thumb_clip(POS, a1, a2, inst("Item3_20", name="obj20_0", x=30, y=22, scale=0.36, frames=[2, 2]))


def inner():
    defs, back = closeup_oak("s19", top_y=300, seed=6)
    cx, base, s = 330, 350, 1.05
    bg = pictures.write("s19_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    still = pictures.write("s19_drummer.svg", (0, 0, 800, 480), drummer(cx, base, s))
    opened = pictures.write("s19_drummer_open.svg", (0, 0, 800, 480), drummer(cx, base, s, open_=True, arms=False))
    stick = pictures.write("s19_stick.svg", (-6, -4, 12, 70), [line(0, 0, 0, 60, stroke=P.ink, sw=7), line(0, 0, 0, 60, stroke=P.oak_lt, sw=3),
                                                              circle(0, 60, 6, fill=T.white, stroke=P.ink, sw=2)])
    beat = lambda lead: [key(9 + i, rotation=(25 if (i + lead) % 2 else -10)) for i in range(0, 10, 2)]
    sock = (cx + 40 * s, base - 150 * s)
    last = 24
    return clip([
        pic(bg),
        pic(still, frames=[1, 8]),
        pic(opened, frames=[9, last]),
        [pic(stick, x=cx + sx * 30 * s, y=base - 150 * s, frames=[9, 19], keys=beat(lead), mouse=False) for sx, lead in ((-1, 0), (1, 1))],
        arrive(19, (sock[0] + 90, sock[1] + 60), (sock[0] + 30, sock[1]), 2, 6, 18, s0=2.2, s1=1.4, r0=90, r1=90),
        inst("Item3_20", name="obj20_0", x=cx + 140, y=base - 30, scale=1.6, frames="a3"),
        inst("Item3_20", x=cx + 140, y=base - 30, scale=1.6, frames=[18, 23], mouse=False,
             keys=[key(18, x=cx, y=base - 110 * s, scale=0.6), key(23, x=cx + 140, y=base - 30, scale=1.6, ease="in")]),
        flash(cx + 140, base - 30, 21, 24, 0.8),
        area(cx - 60, base - 270 * s, 170, 220, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
