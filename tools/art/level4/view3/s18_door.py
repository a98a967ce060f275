"""Spot 18: the way out, a great iron-banded door under a stone arch with a heavy lock. The iron
key (item 4, behind the numeral lock of spot 22) turns in it; the door swings open on the
daylight of the stair, and the player is out of the tower."""
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, path, poly, rect, translate
from artkit.symbols import area, at_stage, clip, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 18
POS = (570, 242)
pictures = Folder("level4/view3")
KEYHOLE = (473, 301)


def door(w, h, s):
    """The door from its hinge side (x = 0): planks, iron bands, the lock plate near its edge."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    q = lambda v: v * s
    parts = [rect(0, 0, w, h, fill=P.oak, stroke=P.oak_dk, sw=sw)]
    for i in range(1, 5):
        parts.append(line(w * i / 5, q(6), w * i / 5, h - q(4), stroke=P.oak_dk, sw=max(1, 2.5 * s)))
    for yy in (0.18, 0.82):
        parts += [rect(-q(6), h * yy - q(9), w * 0.8, q(18), r=q(4), fill=P.iron, stroke=P.ink, sw=sw),
                  [circle(q(12) + i * w * 0.16, h * yy, q(3.5), fill=P.iron_lt) for i in range(5)]]
    parts += [rect(w - q(44), h * 0.44, q(34), q(64), r=q(6), fill=P.iron, stroke=P.ink, sw=sw),
              circle(w - q(27), h * 0.44 + q(22), q(6), fill=P.ink),
              poly([(w - q(31), h * 0.44 + q(24)), (w - q(23), h * 0.44 + q(24)), (w - q(21), h * 0.44 + q(42)), (w - q(33), h * 0.44 + q(42))], fill=P.ink),
              circle(w - q(27), h * 0.44 + q(78), q(10), stroke=P.ink, sw=max(2, q(5))),
              circle(w - q(27), h * 0.44 + q(78), q(10), stroke=P.iron_lt, sw=max(1, q(2)))]
    return parts


def arch_top(w):
    return path(f"M0,{w * 0.5} Q0,0 {w / 2},0 Q{w},0 {w},{w * 0.5}", fill=P.oak, stroke=P.oak_dk)


def thumb():
    x, y = POS
    s, w, h = 0.5, 110, 220  # inside the arch, clear of the right arrow
    x0, y0 = x - w / 2, y - h / 2 + 20
    a1 = pictures.write("s18_thumb.svg", (x0 - 4, y0 - 6, w + 8, h + 10), [translate(door(w, h, s), x0, y0)])
    return clip([pic(a1, frames=[1, 2], **at_stage(POS))], frames=2, labels={"a1": 1, "a2": 2})


def inner():
    defs, back = closeup_wall("s18", floor_y=430, seed=35)
    ax, ay, aw, ah = 200, 60, 300, 370
    arch = [path(f"M{ax - 40},{ay + ah} L{ax - 40},{ay + 120} Q{ax - 40},{ay - 40} {ax + aw / 2},{ay - 44} "
                 f"Q{ax + aw + 40},{ay - 40} {ax + aw + 40},{ay + 120} L{ax + aw + 40},{ay + ah} Z", fill=P.stone_dk, stroke=P.ink),
            path(f"M{ax},{ay + ah} L{ax},{ay + 110} Q{ax},{ay} {ax + aw / 2},{ay - 4} Q{ax + aw},{ay} {ax + aw},{ay + 110} L{ax + aw},{ay + ah} Z",
                 fill="#101014")]
    bg = pictures.write("s18_inner_bg.svg", (0, 0, 800, 480), [back, arch], defs)
    # beyond the door: the stair going down into daylight
    light = pictures.write("s18_daylight.svg", (ax, ay - 4, aw, ah + 4),
                           [path(f"M{ax},{ay + ah} L{ax},{ay + 110} Q{ax},{ay} {ax + aw / 2},{ay - 4} Q{ax + aw},{ay} {ax + aw},{ay + 110} L{ax + aw},{ay + ah} Z",
                                 fill="#fff2c8"),
                            [rect(ax + 20 + i * 18, ay + 200 + i * 34, aw - 40 - i * 36, 30, fill="#e8d39a", stroke="#c4a865", sw=3) for i in range(5)],
                            poly([(ax + 40, ay + ah), (ax + aw - 40, ay + ah), (ax + aw + 120, 480), (ax - 120, 480)], fill="#fff2c8", opacity=0.35)])
    door_pic = pictures.write("s18_door.svg", (-8, -4, aw + 12, ah - 100 + 8), door(aw, ah - 100, 1))
    top = pictures.write("s18_door_top.svg", (ax - 2, ay - 6, aw + 4, 116), [path(f"M{ax},{ay + 110} Q{ax},{ay} {ax + aw / 2},{ay - 4} Q{ax + aw},{ay} {ax + aw},{ay + 110} Z",
                                                                                   fill=P.oak, stroke=P.oak_dk)])
    last = 24
    return clip([
        pic(bg),
        pic(light, frames=[12, last], keys=[key(12, alpha=0), key(18, alpha=1)]),
        pic(door_pic, x=ax, y=ay + 100, frames=[1, last], keys=[key(12, scaleX=1), key(20, scaleX=-0.12, ease="in")]),
        pic(top, frames=[1, last], keys=[key(12, alpha=1), key(16, alpha=0)]),
        arrive(4, (KEYHOLE[0] + 90, KEYHOLE[1] + 100), (KEYHOLE[0] + 22, KEYHOLE[1] + 8), 2, 7, 11, s0=2.6, s1=1.7, r0=-38, r1=-38),
        flash(KEYHOLE[0], KEYHOLE[1], 8, 12, 1.0),
        area(KEYHOLE[0] - 60, KEYHOLE[1] - 50, 110, 130, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
