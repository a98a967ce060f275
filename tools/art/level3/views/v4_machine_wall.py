"""View 4, the machine wall: the star lamp board (spot 18), the lift's control box (spot 19),
the orrery on its table (spot 20), the finder telescope (spot 21) and a rusty floor hatch
(spot 22); a pendulum lies on the floor."""
from artkit.svg import picture
from artkit.symbols import clip, inst, pic

from ..room import view_backdrop
from .decor import globe_stand

VIEW = 4


def background():
    defs, back = view_backdrop(seed=4, slits=(380,))
    parts = [back, globe_stand(620, 320, 26)]
    return picture("level3/view4/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False), art.spots(VIEW),
                                    inst(art.c.item(19), name="obj19_0", x=260, y=400, scale=0.75, rotation=70)])}
