"""Spot 1: the desk's locked drawer. The cabin key (item 3) turns in its keyhole, the drawer
slides out, and the clock's pendulum (item 7) lies in it. The key comes back for the cupboard."""
from artkit.contract import thumb_clip
from artkit.svg import circle, line, path, picture, rect
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, arrive, close_wall, hint_ring, keyhole, plate

SPOT = 1
POS = (220, 306)
PULL = 92  # how far the drawer front comes out in the close-up


def front(x, y, w, h, s):
    sw = 3 if s >= 1 else 2
    return [rect(x, y, w, h, r=4 * s, fill=P.red, stroke=INK, sw=sw),
            rect(x + 8 * s, y + 7 * s, w - 16 * s, h - 14 * s, r=3 * s, stroke=P.red_dk, sw=sw * 0.8),
            rect(x + w / 2 - 14 * s, y + h / 2 - 12 * s, 28 * s, 24 * s, r=5 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
            keyhole(x + w / 2, y + h / 2 - 1 * s, 0.9 * s)]


def thumb(art):
    x, y = POS
    w, h = 120, 40
    a1 = picture("level2/view1/s1_thumb_a1.svg", (x - w / 2 - 2, y - h / 2 - 2, w + 4, h + 4),
                 front(x - w / 2, y - h / 2, w, h, 0.5))
    # pulled out: the drawer's sides show and it sticks out below the desk's edge
    a2 = picture("level2/view1/s1_thumb_a2.svg", (x - w / 2 - 8, y - h / 2 - 2, w + 16, h + 20),
                 [rect(x - w / 2 - 6, y - h / 2 + 4, w + 12, h + 12, r=4, fill="#3a1616", stroke=INK, sw=2),
                  front(x - w / 2 - 6, y - h / 2 + 14, w + 12, h, 0.5)])
    return thumb_clip(POS, a1, a2, inst(art.c.item(7), name="obj7_0", x=-30, y=6, scale=0.45, frames=[2, 2]))


def inner(art):
    defs, back = close_wall(300, "s1w", seed=40)
    x, y, w, h = 170, 200, 360, 120
    kx, ky = x + w / 2, y + h / 2 - 3
    desk = [back, rect(-4, 150, 808, 40, fill=P.red, stroke=INK), line(0, 160, 800, 160, stroke="#cf5a50", sw=3),
            rect(40, 190, 720, 300, fill=P.red_dk, stroke=INK), rect(x - 14, y - 14, w + 28, h + 28, r=6, fill="#2a1010")]
    bg = picture("level2/view1/s1_inner_bg.svg", (0, 0, 800, 480), desk, defs)
    shut = picture("level2/view1/s1_front.svg", (x - 2, y - 2, w + 4, h + 4), front(x, y, w, h, 1))
    body = picture("level2/view1/s1_body.svg", (x - 30, y - 6, w + 60, h + 120),
                   [rect(x - 20, y, w + 40, h + 100, r=6, fill="#3a1616", stroke=INK),
                    rect(x - 8, y + 10, w + 16, h + 80, r=4, fill="#5a2424"),
                    line(x - 8, y + 40, x + w + 8, y + 40, stroke="#3a1616", sw=3)])
    hint = picture("level2/view1/s1_hint.svg", (kx - 30, ky - 30, 60, 60), [hint_ring(kx, ky, 22)])
    last = 20
    return clip([pic(bg),
                 pic(body, frames=[10, last], keys=[{"frame": 10, "y": -60, "alpha": 0}, {"frame": 16, "y": 0, "alpha": 1, "ease": "out"}]),
                 inst(art.c.item(7), name="obj7_0", x=350, y=250, scale=1.8, rotation=-60, frames="a3"),
                 # pulled out only so far that its keyhole plate stays above the Down arrow
                 pic(shut, frames=[1, last], keys=[{"frame": 1, "y": 0}, {"frame": 10, "y": 0},
                                                   {"frame": 16, "y": PULL, "ease": "out"}]),
                 pic(hint, frames="a1", mouse=False),
                 area((kx - 50, ky - 40, 100, 80), name="hitMc", frames="a1"),
                 arrive(art.c.item(3), (kx + 180, ky + 150), (kx + 30, ky + 6), 2, 7, 1.8, rot0=-30, rot1=0, until=10)],
                frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
