"""View 2, the telescope wall: the great telescope aimed at the open slit, the astronomical clock
(spot 6), the Greek-letter cabinet (spot 7), the picture tiles (spot 8), the moon chest (spot 9),
the magic lantern (spot 10) and the tied pouch (spot 11); a brass cylinder and a silver key lie
about."""
from artkit.svg import picture
from artkit.symbols import clip, inst, pic

from ..room import view_backdrop
from .decor import big_telescope

VIEW = 2


def background():
    defs, back = view_backdrop(seed=2, slits=(520,))
    parts = [back, big_telescope(575, 300, angle=-104, length=200)]
    return picture("level3/view2/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False), art.spots(VIEW),
                                    inst(art.c.item(12), name="obj12_0", x=210, y=400, scale=0.85, rotation=-12),
                                    inst(art.c.item(24), name="obj24_0", x=470, y=398, scale=0.8, rotation=20)])}
