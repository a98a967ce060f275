"""Spot 5: a brass hand-bell on the iron bracket, its clapper missing; under it a little wall box
with a flap. With the clapper (item 18) in, the bell rings, and the flap drops open on the
butterfly winding key (item 19)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, ellipse, path, rect, shadow, translate
from artkit.symbols import area, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 5
POS = (128, 118)
pictures = Folder("level4/view1")
PIVOT = (350, 96)    # where the bell hangs in the close-up
BOX_Y = 286          # the wall box's centre: high enough that its flap falls open above the Down arrow


def bell(s, clapper=False):
    """The bell drawn from its hanging loop (0, 0) downwards."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    return [path(f"M{-q(8)},{q(8)} Q{-q(8)},{-q(6)} 0,{-q(6)} Q{q(8)},{-q(6)} {q(8)},{q(8)}", stroke=P.ink, sw=max(2, q(8))),
            path(f"M{-q(8)},{q(8)} Q{-q(8)},{-q(6)} 0,{-q(6)} Q{q(8)},{-q(6)} {q(8)},{q(8)}", stroke=P.iron_lt, sw=max(1, q(3))),
            path(f"M{-q(34)},{q(84)} Q{-q(40)},{q(30)} {-q(20)},{q(14)} Q0,{q(4)} {q(20)},{q(14)} Q{q(40)},{q(30)} {q(34)},{q(84)} "
                 f"Q{q(50)},{q(92)} {q(52)},{q(100)} L{-q(52)},{q(100)} Q{-q(50)},{q(92)} {-q(34)},{q(84)} Z",
                 fill=P.brass, stroke=P.ink, sw=sw),
            ellipse(0, q(100), q(52), q(9), fill=P.brass_dk if not clapper else "#3a2a10", stroke=P.ink, sw=sw),
            path(f"M{-q(22)},{q(30)} Q{-q(28)},{q(56)} {-q(30)},{q(80)}", stroke=P.brass_lt, sw=max(1, q(5)), opacity=0.8),
            path(f"M{-q(40)},{q(88)} L{q(40)},{q(88)}", stroke=P.brass_dk, sw=max(1, q(3)))]


def wall_box(cx, cy, s, open_=False):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [shadow(cx, cy + q(44), q(66), q(6), 0.25),
             rect(cx - q(70), cy - q(40), q(140), q(84), r=q(6), fill=P.oak, stroke=P.oak_dk, sw=sw),
             rect(cx - q(58), cy - q(28), q(116), q(60), r=q(3), fill="#24160b")]
    if not open_:
        parts += [rect(cx - q(60), cy - q(30), q(120), q(64), r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=max(1, 2.5 * s)),
                  circle(cx, cy, q(6), fill=P.brass, stroke=P.ink, sw=max(1, 2 * s))]
    return parts


def thumb():
    x, y = POS
    a1 = pictures.write("s5_thumb_a1.svg", (x - 26, y - 6, 52, 76),
                        [translate(bell(0.42), x, y), translate(wall_box(0, 0, 0.3), x, y + 58)])
    a2 = pictures.write("s5_thumb_a2.svg", (x - 26, y - 6, 52, 76),
                        [translate(bell(0.42, clapper=True), x, y), translate(wall_box(0, 0, 0.3, open_=True), x, y + 58)])
    return thumb_clip(POS, a1, a2, inst("Item3_19", name="obj19_0", x=0, y=58, scale=0.3, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s5", floor_y=430, seed=2)
    bracket = [rect(0, 70, 380, 22, r=4, fill=P.iron, stroke=P.ink), rect(0, 60, 30, 200, fill=P.iron, stroke=P.ink),
               path("M30,92 Q60,200 160,210", stroke=P.ink, sw=14), path("M30,92 Q60,200 160,210", stroke=P.iron_lt, sw=6),
               circle(350, 81, 9, fill=P.iron_lt, stroke=P.ink)]
    bg = pictures.write("s5_inner_bg.svg", (0, 0, 800, 480), [back, bracket, translate(wall_box(0, 0, 1), 350, BOX_Y)], defs)
    box_open = pictures.write("s5_box_open.svg", (270, BOX_Y - 50, 160, 104), translate(wall_box(0, 0, 1, open_=True), 350, BOX_Y))
    flap = pictures.write("s5_flap.svg", (-64, -66, 128, 70),
                          [rect(-60, -64, 120, 64, r=3, fill=P.oak_lt, stroke=P.oak_dk), circle(0, -32, 6, fill=P.brass, stroke=P.ink, sw=2)])
    bell_pic = pictures.write("s5_bell.svg", (-56, -14, 112, 126), bell(1))
    bell_rung = pictures.write("s5_bell_rung.svg", (-56, -14, 112, 126), bell(1, clapper=True))
    waves = pictures.write("s5_waves.svg", (-120, -60, 240, 140),
                           [path(f"M{sx * r},{-r * 0.6} Q{sx * (r + 18)},0 {sx * r},{r * 0.6}", stroke=P.amber_lt, sw=5, opacity=0.8)
                            for sx in (-1, 1) for r in (70, 92)])
    swing = [key(9, rotation=0), key(11, rotation=14), key(13, rotation=-12), key(15, rotation=9), key(17, rotation=-5),
             key(19, rotation=0, ease="out")]
    last = 24
    return clip([
        pic(bg),
        pic(box_open, frames=[18, last]),
        inst("Item3_19", name="obj19_0", x=350, y=BOX_Y, scale=1.3, frames="a3"),
        pic(flap, x=350, y=BOX_Y + 32, frames=[1, last], keys=[key(17, scaleY=1), key(20, scaleY=-0.35, ease="in")]),
        arrive(18, (350, BOX_Y - 30), (PIVOT[0], PIVOT[1] + 70), 2, 8, 8, s0=2.0, s1=1.0),
        pic(bell_pic, x=PIVOT[0], y=PIVOT[1], frames=[1, 8]),
        pic(bell_rung, x=PIVOT[0], y=PIVOT[1], frames=[9, last], keys=swing),
        pic(waves, x=PIVOT[0], y=PIVOT[1] + 70, frames=[10, 18], keys=[key(10, alpha=0, scale=0.8), key(13, alpha=1), key(18, alpha=0, scale=1.2)]),
        flash(350, BOX_Y, 18, 22, 0.9),
        area(PIVOT[0] - 60, PIVOT[1] + 10, 120, 110, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
