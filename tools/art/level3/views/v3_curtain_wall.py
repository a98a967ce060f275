"""View 3, the curtain wall: a velvet curtain on a gold rod hides a painting (spot 16) that the
winch beside it (spot 12) raises; the zodiac dial (spot 13), the rusty cabinet (spot 14), the
Roman-numeral box (spot 15) and a taped parcel on a shelf (spot 17); a strongbox and a star box
lie about."""
from artkit.svg import picture
from artkit.symbols import clip, inst, pic

from ..room import view_backdrop
from .decor import curtain_rod, shelf

VIEW = 3


def background():
    defs, back = view_backdrop(seed=3, slits=(640,))
    parts = [back, curtain_rod(262, 418, 92), shelf(96, 196, 120)]
    return picture("level3/view3/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False), art.spots(VIEW),
                                    inst(art.c.item(16), name="obj16_0", x=250, y=408, scale=0.75),
                                    inst(art.c.item(25), name="obj25_0", x=460, y=406, scale=0.7, rotation=-8)])}
