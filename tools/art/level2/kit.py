"""What the cabin is built from, for the views and the close-ups alike: navy planking under a
beamed ceiling, a brass rail over panelled wainscot, the plum deck, brass screws and plates,
and the soft shading the close-ups share. Every picture of level two goes under
art/pictures/level2/."""
from artkit.palette import CABIN_ROOM as P
from artkit.svg import (INK, Folder, circle, ellipse, f, group, lin_grad, line, path, picture, poly, rad_grad,
                        rect, shadow)

from art.shell.room_kit import floor_tiles

RAIL = 250    # the brass rail along the views' walls
FLOOR = 366   # where wall meets deck


def folder(name):
    return Folder(f"level2/{name}")


# ---------------------------------------------------------------- walls


def planks(x0, y0, x1, y1, step=60, seed=0, fill=None, line_col=None, knots=True):
    """Vertical tongue-and-groove planks, each with a lighter edge and now and then a knot."""
    fill, line_col = fill or P.navy, line_col or P.navy_ln
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=fill)]
    i = 0
    for x in range(int(x0) - (seed % step), int(x1) + step, step):
        if x0 < x < x1:
            parts.append(line(x, y0, x, y1, stroke=line_col, sw=4))
            parts.append(line(x + 4, y0, x + 4, y1, stroke=P.navy_lt, sw=1.5, opacity=0.55))
        if knots and (i * 7 + seed) % 5 == 1:
            ky = y0 + ((i * 53 + seed * 17) % max(1, int(y1 - y0 - 40))) + 20
            parts.append(ellipse(x + step / 2, ky, 4, 8, stroke=line_col, sw=1.5, opacity=0.6))
        i += 1
    return parts


def beams(y1=56):
    """The deckhead: dark boards with the ends of the beams over them."""
    return [rect(0, 0, 800, y1, fill=P.navy_dk, stroke=INK),
            [rect(x, 0, 34, y1 + 10, fill="#15203b", stroke=INK) for x in (60, 300, 540)],
            [line(x + 6, 4, x + 6, y1 + 4, stroke=P.navy_ln, sw=2) for x in (60, 300, 540)]]


def rail(y=RAIL):
    return [rect(-4, y, 808, 10, r=2, fill=P.brass, stroke=INK),
            line(0, y + 3, 800, y + 3, stroke=P.brass_lt, sw=2)]


def wainscot(y0=RAIL + 10, y1=FLOOR, step=110, seed=0):
    parts = [rect(0, y0, 800, y1 - y0, fill="#253b66")]
    for x in range(14 - seed % step, 800, step):
        parts.append(rect(x, y0 + 14, step - 18, y1 - y0 - 30, r=5, stroke=P.navy_ln, sw=4))
        parts.append(line(x + 4, y0 + 18, x + step - 26, y0 + 18, stroke=P.navy_lt, sw=1.5, opacity=0.5))
    parts.append(rect(-4, y1 - 10, 808, 12, fill=P.navy_dk, stroke=INK))
    return parts


def deck(top=FLOOR, vp=(350, 120)):
    rows = [top, top + 28, top + 64, top + 112, 480]
    return floor_tiles(top, vp[0], vp[1], rows, [P.deck, "#332b40"], step=90, stroke=P.deck_dk)


def rug(cx=350, y0=392, w0=240, w1=380):
    """The red rug with its cream border, in perspective."""
    hw0, hw1 = w0 / 2, w1 / 2
    return [path(f"M{cx - hw1},{480} L{cx - hw0},{y0} L{cx + hw0},{y0} L{cx + hw1},{480} Z", fill=P.red, stroke=INK),
            path(f"M{cx - hw1 + 22},{476} L{cx - hw0 + 14},{y0 + 8} L{cx + hw0 - 14},{y0 + 8} L{cx + hw1 - 22},{476}",
                 stroke=P.cream, sw=3)]


def wall_shade(gid):
    return lin_grad(gid, [(0, "#000000", 0.18), (35, "#000000", 0), (100, "#000000", 0.22)])


def vignette(gid):
    return rad_grad(gid, [(55, "#000000", 0), (100, "#0b1020", 0.45)], r="70%")


def room(name, box_parts, defs=None):
    return picture(f"level2/{name}", (0, 0, 800, 480), box_parts, defs)


# ---------------------------------------------------------------- close-ups


def close_wall(floor_y=400, gid="cwShade", step=120, seed=0, rail_y=None):
    """A wall seen near: wide planks, optionally the rail, a strip of deck, a vignette."""
    defs = [wall_shade(gid), vignette(gid + "V")]
    parts = [planks(0, 0, 800, floor_y, step=step, seed=seed)]
    if rail_y:
        parts += [rect(-4, rail_y, 808, 22, r=3, fill=P.brass, stroke=INK), line(0, rail_y + 6, 800, rail_y + 6,
                                                                                stroke=P.brass_lt, sw=3)]
    parts += [rect(0, 0, 800, floor_y, fill=f"url(#{gid})"),
              rect(-4, floor_y - 14, 808, 20, fill=P.navy_dk, stroke=INK),
              floor_tiles(floor_y + 6, 350, floor_y - 180, [floor_y + 6, floor_y + 40, 480], [P.deck, "#332b40"],
                          step=160, stroke=P.deck_dk),
              rect(0, 0, 800, 480, fill=f"url(#{gid}V)")]
    return defs, parts


def dark_back(gid="dkV"):
    """The dark behind a nested stage: the thing itself fills the view."""
    return [rad_grad(gid, [(0, "#2c3a5c"), (100, "#10162a")], r="75%")], [rect(0, 0, 800, 480, fill=f"url(#{gid})")]


# ---------------------------------------------------------------- fittings


def screw(x, y, r=5, turn=30, fill=None):
    import math
    dx, dy = r * 0.7 * math.cos(math.radians(turn)), r * 0.7 * math.sin(math.radians(turn))
    return [circle(x, y, r, fill=fill or P.brass_lt, stroke=INK, sw=2 if r < 8 else 3),
            line(x - dx, y - dy, x + dx, y + dy, stroke=P.brass_dk, sw=max(1.5, r * 0.35))]


def plate(x, y, w, h, r=8, fill=None, dark=None):
    """A brass plate with a lighter top edge."""
    return [rect(x + 3, y + 5, w, h, r=r, fill=INK, opacity=0.3),
            rect(x, y, w, h, r=r, fill=fill or P.brass, stroke=INK),
            path(f"M{x + r},{y + 5} L{x + w - r},{y + 5}", stroke=P.brass_lt, sw=3, opacity=0.8)]


def keyhole(cx, cy, s=1):
    return [circle(cx, cy - 4 * s, 5 * s, fill=INK), poly([(cx - 3 * s, cy - 2 * s), (cx + 3 * s, cy - 2 * s),
                                                          (cx + 5 * s, cy + 10 * s), (cx - 5 * s, cy + 10 * s)], fill=INK)]


def glow(cx, cy, r, opacity=0.35, colour=None):
    """Warm lamplight: three soft discs."""
    c = colour or P.glow
    return [circle(cx, cy, r, fill=c, opacity=opacity * 0.35), circle(cx, cy, r * 0.66, fill=c, opacity=opacity * 0.5),
            circle(cx, cy, r * 0.38, fill=c, opacity=opacity)]


def hint_ring(cx, cy, rx, ry=None, colour=None):
    """The dashed outline that shows where a thing belongs."""
    ry = ry or rx
    return ellipse(cx, cy, rx, ry, fill="none", stroke=colour or P.cream, sw=3).replace(
        "/>", ' stroke-dasharray="8 6" opacity="0.85"/>')


def hint_rect(x, y, w, h, r=6, colour=None):
    return rect(x, y, w, h, r=r, stroke=colour or P.cream, sw=3).replace("/>", ' stroke-dasharray="8 6" opacity="0.85"/>')


def dashed(d, colour=None, sw=3):
    return path(d, stroke=colour or P.cream, sw=sw).replace("/>", ' stroke-dasharray="8 6" opacity="0.85"/>')


__all__ = ["P", "INK", "f", "group", "shadow", "circle", "ellipse", "line", "path", "poly", "rect"]


# ---------------------------------------------------------------- lock stages

WHEEL_XS = [230, 310, 390, 470]
WHEEL_Y = 248
WHEEL_SCALE = 1.3


def lock_stage(name, lock, title_parts=()):
    """The nested stage of a wheel lock: its brass plate seen close, four windows framed in the
    lock's colour, on the dark of the thing it shuts. Returns the picture's path."""
    from artkit.palette import CABIN_LOCKS
    col, light, dark = CABIN_LOCKS[str(lock)].tones("lock")
    defs, back = dark_back(f"ls{lock}")
    parts = [back,
             rect(108, 118, 492, 270, r=26, fill=INK, opacity=0.4),
             rect(100, 108, 500, 270, r=26, fill=P.brass, stroke=INK),
             rect(116, 124, 468, 238, r=18, fill=col, stroke=dark, sw=3),
             rect(130, 138, 440, 210, r=12, fill=P.brass_dk, stroke=INK, sw=3),
             path("M140,150 Q240,140 340,146", stroke=P.brass_lt, sw=5, opacity=0.6),
             [screw(x, y, 7) for x in (118, 582) for y in (126, 360)],
             [rect(x - 40, WHEEL_Y - 44, 80, 88, r=12, fill=INK, opacity=0.55) for x in WHEEL_XS],
             list(title_parts)]
    return picture(f"level2/{name}", (0, 0, 800, 480), parts, defs)


def wheels(art, lock, frames="a2"):
    from artkit.symbols import inst
    return [inst(art.c.wheel(lock), name=w, x=x, y=WHEEL_Y, scale=WHEEL_SCALE, frames=frames)
            for w, x in zip(art.lock(lock).wheel_names(), WHEEL_XS)]


# How a locked thing opens once its wheels are right: its first open frame, and the scale that
# grows to 1 and the shift that goes to 0 over the five frames after it.
DOOR = (13, "scaleX", 0.8, "x", 70)
LID = (12, "scaleY", 0.85, "y", 40)


def lock_closeup(art, lock, bg, shut, opened, opens, inside, tap, stage):
    """The close-up of a thing shut by a wheel lock: a tap on it (the box `tap`, a1) brings up
    the lock's stage and wheels (a2); solved (a3), it opens (DOOR or LID) and the things inside
    wait on a4."""
    from artkit.symbols import area, clip, pic
    first, grow, start, shift, offset = opens
    last = 20
    keys = [{"frame": first, grow: start, shift: offset}, {"frame": first + 5, grow: 1, shift: 0, "ease": "out"}]
    return clip([pic(bg), pic(shut, frames=[1, first - 1]), pic(opened, frames=[first, last], keys=keys),
                 list(inside), area(tap, name="clickmc", frames="a1"), pic(stage, frames="a2"), wheels(art, lock)],
                frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def arrive(symbol, start, end, f0, f1, scale=1.0, rot0=0, rot1=0, until=None, fade=True, **kw):
    """An item that the player has dropped moving into its place over frames f0..f1 (and staying
    until `until`)."""
    from artkit.symbols import inst
    keys = [{"frame": f0, "x": start[0], "y": start[1], "rotation": rot0, **({"alpha": 0.2} if fade else {})},
            {"frame": f1, "x": end[0], "y": end[1], "rotation": rot1, "alpha": 1, "ease": "out"}]
    return inst(symbol, x=end[0], y=end[1], scale=scale, frames=[f0, max(until or f1, f1)], mouse=False, keys=keys, **kw)
