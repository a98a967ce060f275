"""Spot 4: an oak box on the shelf, shut by a lock of three moon-phase wheels (lock 4; the watch's
lid tells its phases). Open, the lid shows a card with three Roman numerals in the red of the
lock of spot 22: that lock's answer."""
from artkit.palette import TOWER as P, TOWER_LOCKS
from artkit.svg import Folder, circle, path, poly, rect, shadow, star_points, translate
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..walls import closeup_oak

SPOT = 4
POS = (575, 148)
pictures = Folder("level4/view1")
BLUE, RED = TOWER_LOCKS["4"], TOWER_LOCKS["22"]
WHEELS = [255, 350, 445]
WHEEL_Y = 252


def box_body(x, y, w, h, s, plate=True):
    sw = max(1.5, 3 * min(1, s * 1.6))
    parts = [shadow(x + w / 2, y + h + 4 * s, w * 0.55, 7 * s, 0.3),
             rect(x, y, w, h, r=5 * s, fill=P.oak, stroke=P.oak_dk, sw=sw),
             rect(x + 10 * s, y + 10 * s, w - 20 * s, h - 20 * s, r=4 * s, stroke=P.oak_dk, sw=max(1, 2 * s)),
             [rect(bx, y, 10 * s, h, fill=P.brass, stroke=P.brass_dk, sw=max(1, 2 * s)) for bx in (x + 8 * s, x + w - 18 * s)]]
    if plate:
        parts += [circle(x + w / 2, y + h * 0.45, 30 * s, fill=BLUE.lock, stroke=P.ink, sw=sw),
                  circle(x + w / 2, y + h * 0.45, 22 * s, fill=BLUE.lock_dk),
                  circle(x + w / 2, y + h * 0.45, 14 * s, fill="#f4f1e6"),
                  circle(x + w / 2 + 6 * s, y + h * 0.45 - 3 * s, 12 * s, fill=BLUE.lock_dk)]
    return parts


def lid_closed(x, y, w, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [rect(x - 4 * s, y - 28 * s, w + 8 * s, 30 * s, r=6 * s, fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            [poly(star_points(x + w * f, y - 13 * s, 6 * s, 2.6 * s), fill=P.brass) for f in (0.2, 0.5, 0.8)]]


def lid_open(x, y, w, s, answer=None):
    """The lid standing up behind the box, its inside towards the viewer, the card pinned to it."""
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [poly([(x + 6 * s, y), (x + w - 6 * s, y), (x + w, y - 110 * s), (x, y - 110 * s)], fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
            poly([(x + 16 * s, y - 8 * s), (x + w - 16 * s, y - 8 * s), (x + w - 10 * s, y - 102 * s), (x + 10 * s, y - 102 * s)],
                 fill=P.night_lt),
            rect(x + w / 2 - 80 * s, y - 92 * s, 160 * s, 72 * s, r=5 * s, fill="#f3ead6", stroke=RED.lock, sw=max(1.5, 4 * s))]


def thumb():
    x, y = POS
    s, w, h = 0.3, 260, 130
    x0, y0 = x - w * s / 2, y - h * s / 2 + 8
    closed = pictures.write("s4_thumb_a1.svg", (x0 - 6, y0 - 14, w * s + 12, h * s + 20),
                            [box_body(x0, y0, w * s, h * s, s), lid_closed(x0, y0 + 2, w * s, s)])
    opened = pictures.write("s4_thumb_a2.svg", (x0 - 6, y0 - 38, w * s + 12, h * s + 44),
                            [lid_open(x0, y0, w * s, s), box_body(x0, y0, w * s, h * s, s, plate=False)])
    return clip([pic(closed, frames=[1, 1], **at_stage(POS)), pic(opened, frames=[2, 2], **at_stage(POS))],
                frames=2, labels={"a1": 1, "a2": 2})


def lock_stage():
    """The nested stage: the lock's enamel plate seen close, a window for each wheel."""
    parts = [rect(0, 0, 800, 480, fill=P.night, opacity=0.55),
             rect(110, 110, 480, 290, r=26, fill=P.oak, stroke=P.oak_dk),
             rect(134, 130, 432, 248, r=120, fill=BLUE.lock, stroke=P.ink),
             rect(148, 144, 404, 220, r=108, fill=BLUE.lock_dk),
             [poly(star_points(x, y, 8, 3.4), fill="#f4f1e6", opacity=0.8) for x, y in ((190, 200), (510, 190), (215, 320), (480, 330))],
             path("M170,170 Q260,140 350,146", stroke=BLUE.lock_lt, sw=6, opacity=0.6)]
    for x in WHEELS:
        parts += [rect(x - 46, WHEEL_Y - 54, 92, 108, r=16, fill=P.brass_dk, stroke=P.ink)]
    return pictures.write("s4_lock_stage.svg", (0, 0, 800, 480), parts)


def inner(art):
    answer = art.lock("22").answer
    defs, back = closeup_oak("s4", top_y=300, seed=4)
    x, y, w, h = 200, 206, 300, 130
    bg = pictures.write("s4_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    body = pictures.write("s4_body.svg", (x - 10, y - 6, w + 20, h + 22), box_body(x, y, w, h, 1))
    body_open = pictures.write("s4_body_open.svg", (x - 10, y - 6, w + 20, h + 22), box_body(x, y, w, h, 1, plate=False))
    lid_c = pictures.write("s4_lid_closed.svg", (x - 6, y - 30, w + 12, 34), lid_closed(x, y, w, 1))
    lid_o = pictures.write("s4_lid_open.svg", (x - 2 - 350, -114, w + 4, 118), translate(lid_open(x, 0, w, 1), -350, 0))
    card = [inst(art.c.glyph("22", s), x=350 + (i - 1) * 50, y=y - 56, scale=1.2, frames=[14, 17], mouse=False,
                 keys=[key(14, alpha=0), key(16, alpha=1)]) for i, s in enumerate(answer)]
    last = 17
    return clip([
        pic(bg),
        pic(lid_o, x=350, y=y, frames=[9, last], keys=[key(9, scaleY=0.1), key(14, scaleY=1, ease="out")]),
        pic(body, frames=[1, 8]),
        pic(body_open, frames=[9, last]),
        pic(lid_c, frames=[1, 8], keys=[key(3, y=0), key(8, y=-16, ease="in")]),
        area(300, 206, 100, 100, name="clickmc", frames="a1"),
        pic(lock_stage(), frames="a2"),
        [inst(art.c.wheel("4"), name=n, x=wx, y=WHEEL_Y, scale=1.5, frames="a2") for n, wx in zip(art.lock("4").wheel_names(), WHEELS)],
        card,
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner(art)}
