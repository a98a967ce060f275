"""The close-up of a tower strongbox shut by a lock of three wheels (spots 10 and 22): the box
shakes when tapped, the lock's plate comes up with its wheels, and once they are right the lid
lifts on the item inside. Each spot draws its own box, lid and wall."""
from artkit.palette import TOWER as P, TOWER_LOCKS
from artkit.svg import circle, line, rect
from artkit.symbols import area, clip, inst, key, pic

WHEELS = [258, 350, 442]
LAST = 16  # the lid is up and the item can be taken


def lock_stage(pictures, spot, lock, wheel_y, radii):
    """The lock's plate over the dimmed close-up, a seat for each wheel; radii: the corners of
    the plate and of its sunk face."""
    L = TOWER_LOCKS[lock]
    parts = [rect(0, 0, 800, 480, fill=P.night, opacity=0.55),
             rect(120, 130, 460, 240, r=22, fill=P.iron, stroke=P.ink),
             rect(150, 150, 400, 200, r=radii[0], fill=L.lock, stroke=P.ink),
             rect(164, 164, 372, 172, r=radii[1], fill=L.lock_dk),
             [circle(cx, cy, 8, fill=P.iron_lt, stroke=P.ink, sw=2) for cx in (138, 562) for cy in (148, 352)],
             line(180, 180, 330, 172, stroke=L.lock_lt, sw=6, opacity=0.6)]
    for x in WHEELS:
        parts.append(rect(x - 46, wheel_y - 54, 92, 108, r=16, fill=P.brass_dk, stroke=P.ink))
    return pictures.write(f"s{spot}_lock_stage.svg", (0, 0, 800, 480), parts)


def closeup(art, lock, item, y, wheel_y, bg, shut, opened, lid, stage):
    """The close-up clip: the shut box standing at y (its top), the open one with its lid (drawn
    from its hinge at the box's centre), the item inside, the lock's plate and wheels on a2."""
    return clip([
        pic(bg),
        pic(lid, x=350, y=y, frames=[8, LAST], keys=[key(8, scaleY=0.1), key(13, scaleY=1, ease="out")]),
        pic(shut, frames=[1, 7], keys=[key(3, y=0), key(7, y=-4)]),
        pic(opened, frames=[8, LAST]),
        inst(art.c.item(item), name=art.c.pickup(item), x=350, y=y + 6, scale=1.7, frames="a4"),
        area(300, y + 30, 100, 90, name="clickmc", frames="a1"),
        pic(stage, frames="a2"),
        [inst(art.c.wheel(lock), name=n, x=wx, y=wheel_y, scale=1.5, frames="a2") for n, wx in zip(art.lock(lock).wheel_names(), WHEELS)],
    ], frames=LAST, labels={"a1": 1, "a2": 2, "a3": 3, "a4": LAST})
