"""View 5, the lift: a brass cage lift in its shaft up through the dome (liftmc), its call panel
(spot 25), the gallery with a dark shelf (spot 27) that the ladder (leddermc) reaches once
hooked on, the telescope mount (spot 23), the sky-sign box (spot 24) and the clockwork safe
(spot 26); a star knob lies on the floor."""
from artkit.svg import picture
from artkit.symbols import clip, inst, pic

from ..room import view_backdrop
from .decor import gallery

VIEW = 5


def background():
    defs, back = view_backdrop(seed=5, slits=())
    parts = [back, gallery(-10, 250, 150)]
    return picture("level3/view5/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(background(), mouse=False),
                                    inst(art.c.prop("liftmc"), name="liftmc"),
                                    art.spots(VIEW),
                                    inst(art.c.prop("leddermc"), name="leddermc"),
                                    inst(art.c.item(21), name="obj21_0", x=530, y=406, scale=0.8)])}
