"""Spot 14: a steel panel screwed to the wall with four screws. The screwdriver (item 9) takes
them out one after another, the panel drops away, and behind it hangs a pendulum bob (item 10)."""
from artkit.contract import thumb_clip
from artkit.palette import TOWER as P
from artkit.svg import Folder, circle, line, rect, shadow
from artkit.symbols import area, clip, inst, key, pic

from ..motion import arrive, flash
from ..walls import closeup_wall

SPOT = 14
POS = (330, 96)
pictures = Folder("level4/view3")
STEEL, STEEL_DK, STEEL_LT = "#9aa3a8", "#5f686e", "#c8d0d4"
X, Y, W, H = 220, 110, 260, 220
SCREWS = [(X + 24, Y + 24), (X + W - 24, Y + 24), (X + W - 24, Y + H - 24), (X + 24, Y + H - 24)]


def screw(cx, cy, r, s=1):
    return [circle(cx, cy, r, fill=STEEL_LT, stroke=P.ink, sw=max(1, 2.5 * s)), line(cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6,
                                                                                      stroke=P.ink, sw=max(1, 2.5 * s))]


def panel(x, y, w, h, s):
    sw = max(1.5, 3 * min(1, s * 1.6))
    return [rect(x, y, w, h, r=6 * s, fill=STEEL, stroke=P.ink, sw=sw),
            rect(x + 12 * s, y + 12 * s, w - 24 * s, h - 24 * s, r=4 * s, stroke=STEEL_DK, sw=max(1, 2.5 * s)),
            # plain sheet: only the light's sheen across it, nothing that could be read
            line(x + 20 * s, y + 18 * s, x + w * 0.5, y + 16 * s, stroke=STEEL_LT, sw=max(1, 3 * s), opacity=0.7),
            line(x + w * 0.3, y + h - 30 * s, x + w * 0.7, y + 30 * s, stroke=STEEL_LT, sw=max(1, 10 * s), opacity=0.25)]


def recess(x, y, w, h, s):
    return [rect(x, y, w, h, r=6 * s, fill="#131418", stroke=P.ink, sw=max(1.5, 3 * min(1, s * 1.6))),
            rect(x + w / 2 - 4 * s, y + 10 * s, 8 * s, 20 * s, fill=P.iron_lt)]


def thumb():
    x, y = POS
    s = 0.26
    x0, y0 = x - W * s / 2, y - H * s / 2
    shut = pictures.write("s14_thumb_a1.svg", (x0 - 4, y0 - 4, W * s + 8, H * s + 10),
                          [shadow(x + 3, y0 + H * s + 3, W * s * 0.5, 3, 0.2), panel(x0, y0, W * s, H * s, s),
                           [screw(x0 + (sx - X) * s, y0 + (sy - Y) * s, 3.2, s) for sx, sy in SCREWS]])
    opened = pictures.write("s14_thumb_a2.svg", (x0 - 4, y0 - 4, W * s + 8, H * s + 10), recess(x0, y0, W * s, H * s, s))
    return thumb_clip(POS, shut, opened, inst("Item3_10", name="obj10_0", x=0, y=3, scale=0.42, frames=[2, 2]))


def inner():
    defs, back = closeup_wall("s14", floor_y=430, seed=27)
    bg = pictures.write("s14_inner_bg.svg", (0, 0, 800, 480), [back, recess(X, Y, W, H, 1)], defs)
    plate = pictures.write("s14_panel.svg", (X - 4, Y - 4, W + 8, H + 8), panel(X, Y, W, H, 1))
    screw_pic = pictures.write("s14_screw.svg", (-14, -14, 28, 28), screw(0, 0, 11))
    children = [pic(bg), inst("Item3_10", name="obj10_0", x=350, y=226, scale=1.8, frames="a3"),
                pic(plate, frames=[1, 22], keys=[key(16, y=0, rotation=0), key(22, y=260, rotation=8, alpha=0, ease="in")])]
    # the screwdriver visits the screws in turn; each screw turns and drops out as it leaves
    for i, (sx, sy) in enumerate(SCREWS):
        f0 = 3 + i * 3
        children.append(pic(screw_pic, x=sx, y=sy, frames=[1, f0 + 3],
                            keys=[key(f0, rotation=0, y=sy), key(f0 + 2, rotation=-200, y=sy), key(f0 + 3, y=sy + 40, alpha=0)]))
    children.append(inst("Item3_9", x=SCREWS[0][0], y=SCREWS[0][1], frames=[2, 15], mouse=False, scale=1.5, rotation=-45,
                         keys=[key(2, x=460, y=380, alpha=0.4, scale=2.2)] +
                              [key(3 + i * 3, x=sx + 34, y=sy - 34, alpha=1, scale=1.5, ease="out") for i, (sx, sy) in enumerate(SCREWS)] +
                              [key(15, alpha=0)]))
    children += [flash(350, 226, 22, 26, 1.0), area(X, Y, W, H, name="hitMc", frames="a1")]
    last = 26
    return clip(children, frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner()}
