"""The stick: a boat hook laid across two pegs under the deckhead, a fishing net tied to it by a
tight rope. The scissors (item 6) cut the rope; the net drops to the deck and a medallion quarter
rolls out of it (piece 1 of item 4)."""
from artkit.svg import circle, ellipse, line, path, picture, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, arrive, dashed

KNOT = (206, 92)
FALL = 150   # how far the net drops


def pole():
    return [rect(70, 74, 270, 10, r=5, fill="#a8693a", stroke=INK, sw=2.5),
            path("M340,79 q14,-2 16,-14", stroke=INK, sw=7), path("M340,79 q14,-2 16,-14", stroke="#aab6bd", sw=3),
            [rect(x - 5, 68, 10, 22, r=3, fill=P.brass_dk, stroke=INK, sw=2) for x in (96, 316)]]


def net(cx, top, lying=False):
    """The net hanging from (cx, top), a quarter glinting inside; lying: heaped on the deck."""
    if lying:
        return [shadow(cx, top + 14, 70, 8, 0.3),
                path(f"M{cx - 70},{top + 10} Q{cx - 40},{top - 30} {cx},{top - 26} Q{cx + 40},{top - 32} {cx + 72},{top + 10} Z",
                     fill="#8a7b62", opacity=0.35, stroke="#cdbf9c", sw=3),
                [line(cx - 60 + 14 * i, top + 8, cx - 44 + 14 * i, top - 24, stroke="#cdbf9c", sw=2) for i in range(9)],
                [line(cx - 64 + 14 * i, top - 24, cx - 48 + 14 * i, top + 8, stroke="#cdbf9c", sw=2) for i in range(9)]]
    bottom = top + 90
    outline = (f"M{cx - 40},{top} Q{cx - 58},{top + 50} {cx - 18},{bottom} Q{cx},{bottom + 10} {cx + 18},{bottom} "
               f"Q{cx + 58},{top + 50} {cx + 40},{top} Z")
    mesh = [line(cx - 40 + 10 * i, top, cx - 20 + 6 * i, bottom, stroke="#cdbf9c", sw=2) for i in range(9)]
    mesh += [path(f"M{cx - 46 + j * 2},{top + 12 + j * 14} Q{cx},{top + 24 + j * 14} {cx + 46 - j * 2},{top + 12 + j * 14}",
                  stroke="#cdbf9c", sw=2) for j in range(6)]
    return [path(outline, fill="#8a7b62", opacity=0.3), mesh, path(outline, stroke="#a8956d", sw=3)]


def rope(cut):
    x, y = KNOT
    if cut:
        return [path(f"M{x - 4},{y - 10} q-6,10 -2,18", stroke=INK, sw=7), path(f"M{x - 4},{y - 10} q-6,10 -2,18", stroke="#d9c7a0", sw=4)]
    return [path(f"M{x},{y - 12} L{x},{y + 16}", stroke=INK, sw=8), path(f"M{x},{y - 12} L{x},{y + 16}", stroke="#d9c7a0", sw=5),
            circle(x, y + 2, 8, fill="#d9c7a0", stroke=INK, sw=2.5)]


def prop(art):
    x, y = KNOT
    hanging = picture("level2/view2/stick_net.svg", (x - 70, y + 10, 140, 118), net(x, y + 16))
    lying = picture("level2/view2/stick_net_down.svg", (x - 80, y + FALL + 110, 160, 60), net(x, y + FALL + 150, lying=True))
    tied = picture("level2/view2/stick_rope.svg", (x - 12, y - 14, 24, 34), rope(False))
    cut = picture("level2/view2/stick_rope_cut.svg", (x - 14, y - 14, 22, 30), rope(True))
    hook = picture("level2/view2/stick_pole.svg", (64, 62, 300, 32), pole())
    hint = picture("level2/view2/stick_hint.svg", (x - 26, y - 24, 52, 50), [dashed(f"M{x - 18},{y - 12} L{x + 18},{y + 16}")])
    last = 18
    return clip([
        pic(hook, mouse=False),
        pic(tied, frames=[1, 4], mouse=False), pic(cut, frames=[5, last], mouse=False),
        pic(hint, frames="a1", mouse=False),
        pic(hanging, frames=[1, 12], mouse=False,
            keys=[{"frame": 1, "y": 0}, {"frame": 5, "y": 0}, {"frame": 12, "y": FALL + 60, "alpha": 0, "ease": "in"}]),
        inst(art.c.item(4), x=x + 4, y=y + 74, scale=0.7, frames=[1, 12], mouse=False,
             keys=[{"frame": 1, "y": y + 74}, {"frame": 5, "y": y + 74}, {"frame": 12, "y": y + FALL + 130, "ease": "in"}]),
        pic(lying, frames=[12, last], mouse=False),
        inst(art.c.item(4), name="obj4_1", x=x + 76, y=y + FALL + 146, scale=0.8, frames="a3"),
        area((x - 40, y - 24, 80, 60), name="hitMc", frames="a1"),
        arrive(art.c.item(6), (x + 90, y + 120), (x + 16, y + 6), 2, 5, 1.1, until=6),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.prop("stick"): prop(art)}
