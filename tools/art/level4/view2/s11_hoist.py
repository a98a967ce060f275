"""Spot 11: the hoist: a pulley block on the beam over the open floor hatch, and no rope. The
rope (item 27) goes over the pulley and down the hatch; the hook (item 23) goes on its end; then
the bucket comes up out of the dark with the valve wheel in it (item 26)."""
from artkit.palette import TOWER as P, TOWER_THINGS as T
from artkit.svg import Folder, circle, ellipse, line, path, poly, rect, translate, tube
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import flash
from ..walls import beam, closeup_wall

SPOT = 11
POS = (350, 296)
pictures = Folder("level4/view2")
PULLEY = (520, 120)         # right of the middle, so that hatch and rope stay clear of the Down arrow
HATCH_Y = 400
HATCH_W = 260
PREFIX = "L3"


def pulley(cx, cy, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    return [rect(cx - q(6), cy - q(54), q(12), q(40), fill=P.iron, stroke=P.ink, sw=sw),
            poly([(cx - q(30), cy - q(18)), (cx + q(30), cy - q(18)), (cx + q(22), cy + q(30)), (cx - q(22), cy + q(30))],
                 fill=P.oak, stroke=P.oak_dk, sw=sw),
            circle(cx, cy + q(4), q(20), fill=P.iron_lt, stroke=P.ink, sw=sw),
            circle(cx, cy + q(4), q(7), fill=P.iron_dk)]


def hatch(cx, cy, w, s):
    """The open trapdoor in the floor: a dark square hole seen in perspective, its lid thrown back
    flat on the boards behind it."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    d = w * 0.22
    hole = [(cx - w / 2 + d, cy - d), (cx + w / 2 - d, cy - d), (cx + w / 2, cy + d), (cx - w / 2, cy + d)]
    lid = [(cx - w / 2 + d * 1.3, cy - d * 1.25), (cx + w / 2 - d * 1.3, cy - d * 1.25),
           (cx + w / 2 - d * 1.9, cy - d * 2.6), (cx - w / 2 + d * 1.9, cy - d * 2.6)]
    return [poly(lid, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            line((lid[0][0] + lid[3][0]) / 2, (lid[0][1] + lid[3][1]) / 2, (lid[1][0] + lid[2][0]) / 2, (lid[1][1] + lid[2][1]) / 2,
                 stroke=P.oak_dk, sw=max(1, 2 * s)),
            poly([(x, y - 3 * s) for x, y in hole], fill=P.oak_dk),
            poly(hole, fill="#0d0906", stroke=P.oak_dk, sw=sw),
            poly([hole[0], hole[1], (hole[1][0] - 4 * s, hole[1][1] + d * 0.5), (hole[0][0] + 4 * s, hole[0][1] + d * 0.5)],
                 fill="#2a1a0e")]


def bucket(s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    return [path(f"M{-q(36)},{-q(10)} Q0,{-q(70)} {q(36)},{-q(10)}", stroke=P.ink, sw=max(2, q(7))),
            path(f"M{-q(36)},{-q(10)} Q0,{-q(70)} {q(36)},{-q(10)}", stroke=T.steel_dk, sw=max(1, q(3))),
            poly([(-q(40), -q(10)), (q(40), -q(10)), (q(30), q(50)), (-q(30), q(50))], fill=P.oak, stroke=P.oak_dk, sw=sw),
            [line(-q(38), yy, q(38), yy, stroke=P.iron, sw=max(1.5, q(5))) for yy in (q(4), q(36))],
            ellipse(0, -q(10), q(40), q(8), fill="#2b1a0e", stroke=P.oak_dk, sw=sw)]


def thumb():
    x, y = POS
    s = 0.34
    hx, hy = x, y + 92
    a1 = pictures.write("s11_thumb_a1.svg", (x - 44, y - 48, 88, 160),
                        [pulley(x, y - 28, s), hatch(hx, hy, 82, s)])
    a2 = pictures.write("s11_thumb_a2.svg", (x - 44, y - 48, 88, 160),
                        [hatch(hx, hy, 82, s), line(x - 7, y - 22, x - 7, hy, stroke=T.rope_dk, sw=3),
                         line(x + 7, y - 22, x + 7, hy, stroke=T.rope_dk, sw=3), pulley(x, y - 28, s)])
    a3 = pictures.write("s11_thumb_a3.svg", (x - 44, y - 48, 88, 160),
                        [hatch(hx, hy, 82, s), line(x - 7, y - 22, x - 7, hy - 8, stroke=T.rope_dk, sw=3),
                         line(x + 7, y - 22, x + 7, y + 26, stroke=T.rope_dk, sw=3), pulley(x, y - 28, s),
                         translate(bucket(s), x + 7, y + 40)])
    return clip([pic(a1, frames=[1, 1], **at_stage(POS)), pic(a2, frames=[2, 2], **at_stage(POS)),
                 pic(a3, frames=[3, 3], **at_stage(POS)),
                 inst("Item3_26", name="obj26_0", x=7, y=34, scale=0.38, frames=[3, 3])],
                frames=3, labels={"a1": 1, "a2": 2, "a3": 3})


def inner():
    defs, back = closeup_wall("s11", floor_y=330, seed=20)
    px, py = PULLEY
    bg = pictures.write("s11_inner_bg.svg", (0, 0, 800, 480),
                        [back, beam(0, 44, 800, 44, 40), pulley(px, py, 1.6), hatch(px, HATCH_Y, HATCH_W, 1)], defs)
    left, right = px - 32, px + 32
    rope_over = pictures.write("s11_rope.svg", (0, 0, 800, 480),
                               [path(f"M{left},{py + 6} A32,32 0 0,1 {right},{py + 6}", stroke=P.ink, sw=11),
                                path(f"M{left},{py + 6} A32,32 0 0,1 {right},{py + 6}", stroke=T.rope, sw=6),
                                tube(f"M{left},{py + 6} L{left},{HATCH_Y}", T.rope, 6)])
    rope_end = pictures.write("s11_rope_end.svg", (right - 10, 0, 20, 480), [tube(f"M{right},{py + 6} L{right},{HATCH_Y - 40}", T.rope, 6)])
    rope_short = pictures.write("s11_rope_short.svg", (right - 10, 0, 20, 480), [tube(f"M{right},{py + 6} L{right},{py + 110}", T.rope, 6)])
    bucket_pic = pictures.write("s11_bucket.svg", (-46, -50, 92, 104), bucket(1))
    hook_at = (right, HATCH_Y - 28)
    fall = {"frames": 9, "autoplay": True, "mouse": False, "children": [
        pic(rope_end, keys=[key(1, y=-(HATCH_Y - 40 - py)), key(9, y=0, ease="out")])]}
    last = 24
    return clip([
        pic(bg),
        # a2: the rope runs over the pulley and its end slides down to the hatch (in the 300 ms
        # the hoist takes to get ready)
        pic(rope_over, frames=[2, last]),
        inst(f"{PREFIX}RopeFall", frames=[2, 2]),
        pic(rope_end, frames=[3, 11]),
        # a3 → a4: the hook goes on the rope's end and down the hatch; up comes the bucket on it
        inst("Item3_23", x=hook_at[0], y=hook_at[1], scale=1.3, frames=[3, 11], mouse=False,
             keys=[key(3, alpha=0.4, scale=2), key(6, alpha=1, scale=1.3, ease="out"), key(7, y=hook_at[1]),
                   key(11, y=HATCH_Y + 20, alpha=0, ease="in")]),
        pic(rope_short, frames=[12, last]),
        pic(bucket_pic, x=right, y=py + 205, frames=[12, last], keys=[key(12, y=HATCH_Y + 30, alpha=0), key(20, y=py + 205, alpha=1, ease="out")]),
        inst("Item3_23", x=right, y=py + 150, scale=1.0, frames=[12, last], mouse=False,
             keys=[key(12, y=HATCH_Y - 25, alpha=0), key(20, y=py + 150, alpha=1, ease="out")]),
        inst("Item3_26", name="obj26_0", x=right, y=py + 200, scale=1.2, frames="a4"),
        flash(right, py + 200, 20, 24, 0.8),
        area(px - 60, py - 40, 120, 120, name="hitMc", frames="a1"),
        area(right - 40, 250, 90, 110, name="hitMc1", frames="a2"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last}), fall


def build(art):
    inner_clip, fall = inner()
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner_clip, f"{PREFIX}RopeFall": fall}
