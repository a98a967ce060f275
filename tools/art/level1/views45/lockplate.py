"""The three combination locks of views 4 and 5: their lock faces (the nested stage a2 of their
close-ups), a plate with one window per wheel framed in the lock's own colours, and the close-up
that opens on the code."""
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, line, path, rect, shadow
from artkit.symbols import area, clip, inst, pic

SPACING = 92
WHEEL_SCALE = 1.2
OPENING = [[3, 4], [5, 6], [7, 8], [9, 10], [11, 12], [13, 14], [15, 16]]  # its seven pictures, two frames each


def wheel_xs(n, cx=350):
    return [cx + (i - (n - 1) / 2) * SPACING for i in range(n)]


def plate(n, cx, cy, face, face_dk, face_lt, window="#2b2118"):
    """A plate for n wheels centred on (cx, cy): screws, a raised rim, a window per wheel."""
    w = n * SPACING + 60
    h = 230
    x, y = cx - w / 2, cy - h / 2 + 14
    parts = [shadow(cx + 8, y + h + 10, w * 0.5, 16, 0.3),
             rect(x, y, w, h, r=22, fill=face, stroke=face_dk),
             rect(x + 12, y + 12, w - 24, h - 24, r=14, stroke=face_dk, sw=3),
             path(f"M{x + 26},{y + 20} L{x + w - 26},{y + 20}", stroke=face_lt, sw=5)]
    for sx, sy in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26), (x + w - 26, y + h - 26)):
        parts += [circle(sx, sy, 8, fill=face_lt, stroke=face_dk, sw=2.5), line(sx - 5, sy - 5, sx + 5, sy + 5, stroke=face_dk, sw=2.5)]
    for wx in wheel_xs(n, cx):
        parts += [rect(wx - 40, cy - 50, 80, 100, r=10, fill=window, stroke=face_dk),
                  rect(wx - 40, cy - 50, 80, 14, r=6, fill=P.ink, opacity=0.35)]
    return parts, (x, y, w, h)


def lock_closeup(lock, view, k, stem, tap, item):
    """Close-up k: the thing shut (a1, tapped inside the box `tap`), the plate in<k>_lock with the
    wheels (a2), then the pictures in<k>_<stem>0 … 6 of its opening, up to the item inside (a4)."""
    folder = f"level1/{view}/in{k}"
    return clip([pic(f"{folder}_bg.svg", frames=[1, 16]),
                 pic(f"{folder}_{stem}0.svg", frames=[1, 1]),
                 [pic(f"{folder}_{stem}{n}.svg", frames=fr) for n, fr in enumerate(OPENING)],
                 pic(f"{folder}_lock.svg", frames=[2, 2]),
                 area(*tap, name="ClickMc", frames=[1, 1]),
                 [inst(f"L12Wheel{lock.id}", name=w, x=x, y=250, scale=WHEEL_SCALE, frames=[2, 2])
                  for w, x in zip(lock.wheel_names(), wheel_xs(lock.wheels))],
                 item],
                frames=16, labels={"a1": 1, "a2": 2, "a3": 3, "a4": 16})
