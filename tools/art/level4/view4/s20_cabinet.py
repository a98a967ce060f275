"""Spot 20: a little cabinet with a drawer that will not open and, beside that drawer, a winding
boss with a square socket, a turning arrow round it. The crank (item 5, which comes back
afterwards) fits the socket with its square end and winds it: the drawer beside it slides out on
a letter opener (item 8)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, arc, circle, path, poly, polar, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..motion import flash
from ..walls import closeup_wall

SPOT = 20
POS = (576, 330)
pictures = Folder("level4/view4")


def socket_at(x, y, w, h, s):
    """Where the winding socket stands: on the front, right of the lower drawer."""
    return x + w - 30 * s, y + h * 0.75


def cabinet(x, y, w, h, s, drawer_out=False):
    sw = max(1.5, 3 * min(1, s * 1.6))
    thin = max(1, 1.5 * s)
    q = lambda v: v * s
    sx, sy = socket_at(x, y, w, h, s)
    ax0, ay0 = polar(sx, sy, q(22), -150)
    parts = [shadow(x + w / 2, y + h + q(4), w * 0.55, q(8), 0.3),
             rect(x - q(6), y - q(12), w + q(12), q(14), r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
             rect(x, y, w, h, r=q(4), fill=P.oak, stroke=P.oak_dk, sw=sw),
             rect(x + q(12), y + q(12), w - q(24), h * 0.42, r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=max(1, 2.5 * s)),
             circle(x + w / 2, y + q(12) + h * 0.21, q(7), fill=P.brass, stroke=P.ink, sw=thin),
             # the winding boss: a round plate, a square socket, an arrow that turns round it
             circle(sx, sy, q(16), fill=P.brass, stroke=P.ink, sw=max(1, 2 * s)),
             rect(sx - q(6), sy - q(6), q(12), q(12), fill=P.ink),
             path(arc(sx, sy, q(22), -150, 118), stroke=P.ink, sw=max(1.2, 3.5 * s)),
             poly([polar(sx, sy, q(22), 146), polar(sx, sy, q(14), 114), polar(sx, sy, q(30), 114)], fill=P.ink),
             circle(ax0, ay0, max(0.8, q(2.5)), fill=P.ink)]
    dy = y + h * 0.6
    dw = w - q(72)
    if drawer_out:
        parts += [rect(x + q(12), dy, dw, h * 0.3, fill="#24160b"),
                  rect(x + q(4), dy + h * 0.2, dw + q(16), h * 0.3, r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=sw),
                  circle(x + q(12) + dw / 2, dy + h * 0.35, q(6), fill=P.brass, stroke=P.ink, sw=thin)]
    else:
        parts += [rect(x + q(12), dy, dw, h * 0.3, r=q(3), fill=P.oak_lt, stroke=P.oak_dk, sw=max(1, 2.5 * s)),
                  circle(x + q(12) + dw / 2, dy + h * 0.15, q(6), fill=P.brass, stroke=P.ink, sw=thin)]
    return parts


def thumb():
    x, y = POS
    s, w, h = 0.3, 200, 190
    x0, y0 = x - w * s / 2, y - h * s / 2
    a1 = pictures.write("s20_thumb_a1.svg", (x0 - 6, y0 - 8, w * s + 12, h * s + 18), cabinet(x0, y0, w * s, h * s, s))
    a2 = pictures.write("s20_thumb_a2.svg", (x0 - 6, y0 - 8, w * s + 12, h * s + 26), cabinet(x0, y0, w * s, h * s, s, drawer_out=True))
    return thumb_clip(POS, a1, a2, inst("Item3_8", name="obj8_0", x=-11, y=22, scale=0.32, frames=[2, 2]))


CRANK = "L3CrankTurn20"      # the crank held by its square end, which is the symbol's origin


def crank_turn():
    # the crank's square end lies at (-22, 20) in its picture, turned -8 degrees; scaled 1.8
    return clip([inst("Item3_5", x=34, y=-41, scale=1.8, mouse=False)])


def inner():
    defs, back = closeup_wall("s20", floor_y=400, seed=37)
    x, y, w, h = 240, 70, 300, 260
    bg = pictures.write("s20_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    shut = pictures.write("s20_cabinet.svg", (0, 0, 800, 480), cabinet(x, y, w, h, 1))
    out = pictures.write("s20_cabinet_open.svg", (0, 0, 800, 480), cabinet(x, y, w, h, 1, drawer_out=True))
    sock = socket_at(x, y, w, h, 1)
    drawer_x = x + 12 + (w - 72) / 2
    last = 24
    return clip([
        pic(bg),
        pic(shut, frames=[1, 15]),
        pic(out, frames=[16, last], keys=[key(16, y=-30), key(20, y=0, ease="out")]),
        inst(CRANK, x=sock[0], y=sock[1], frames=[2, 15], mouse=False,
             keys=[key(2, x=sock[0] + 100, y=sock[1] + 60, alpha=0.4, scale=1.3),
                   key(5, x=sock[0], y=sock[1], alpha=1, scale=1, ease="out"),
                   key(7, rotation=0), key(12, rotation=360), key(15, alpha=0)]),
        inst("Item3_8", name="obj8_0", x=drawer_x, y=y + h * 0.86, scale=1.4, frames="a3"),
        flash(drawer_x, y + h * 0.86, 19, 23, 0.9),
        area(sock[0] - 50, sock[1] - 50, 100, 100, name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner(), CRANK: crank_turn()}
