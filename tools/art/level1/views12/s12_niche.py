"""Spot 12: a niche in the brick wall, behind the gear panel's shutter until the gears turn, and
boarded up with two nailed planks. The crowbar (item 11) prises the planks off; the seed bag
(item 8) sits inside."""
from artkit.contract import thumb_clip
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, group, path, picture, poly, rect, shadow
from artkit.symbols import area, clip, inst, pic

from .closeups import brick_wall

SPOT = 12
POS = (494, 214)
VIEW_BOX = (460, 174, 68, 80)
NICHE = (230, 92, 240, 280)       # the niche in the close-up: x, y, w, h
PLANKS = [(176, -6), (286, 5)]    # centre y and tilt of each plank in the close-up


def recess(x, y, w, h, s):
    """An arched stone-lined recess in the bricks."""
    sw = max(2, 3 * min(1, s * 2))
    r = w / 2
    d = 24 * s
    outer = f"M{x - d},{y + h + d * 0.6} L{x - d},{y + r} A{r + d},{r + d} 0 0,1 {x + w + d},{y + r} L{x + w + d},{y + h + d * 0.6} Z"
    hole = f"M{x},{y + h} L{x},{y + r} A{r},{r} 0 0,1 {x + w},{y + r} L{x + w},{y + h} Z"
    back = (f"M{x + d},{y + h - d * 0.6} L{x + d},{y + r + d * 0.4} A{r - d},{r - d} 0 0,1 {x + w - d},{y + r + d * 0.4} "
            f"L{x + w - d},{y + h - d * 0.6} Z")
    return [path(outer, fill=P.stone, stroke=P.ink, sw=sw),
            path(f"M{x - d * 0.5},{y + r} A{r + d * 0.5},{r + d * 0.5} 0 0,1 {x + w + d * 0.5},{y + r}", stroke=P.stone_dk,
                 sw=max(1.5, 3 * s)),
            path(hole, fill="#3a2418", stroke=P.ink, sw=sw),
            path(back, fill="#2a1a10"),
            poly([(x, y + h), (x + w, y + h), (x + w - d, y + h - d * 0.6), (x + d, y + h - d * 0.6)], fill="#5a3a24"),
            rect(x - d * 1.2, y + h + d * 0.2, w + d * 2.4, 14 * s, r=3 * s, fill="#f3ebd9", stroke=P.ink, sw=sw)]


def plank(w, h, s):
    sw = max(2, 3 * min(1, s * 2))
    return [rect(-w / 2, -h / 2, w, h, r=4 * s, fill=P.wood, stroke=P.wood_dk, sw=sw),
            path(f"M{-w / 2 + 12 * s},{-h * 0.15} Q0,{-h * 0.28} {w / 2 - 12 * s},{-h * 0.12}", stroke=P.wood_lt, sw=max(1.5, 3 * s)),
            path(f"M{-w / 2 + 30 * s},{h * 0.2} Q{-w * 0.1},{h * 0.1} {w * 0.2},{h * 0.24}", stroke=P.wood_dk, sw=max(1, 2 * s),
                 opacity=0.7),
            [circle(px, 0, 5 * s, fill="#8a8f8c", stroke=P.ink, sw=max(1, 2 * s)) for px in (-w / 2 + 16 * s, w / 2 - 16 * s)]]


def thumb():
    x, y, w, h = VIEW_BOX
    s = w / NICHE[2]
    nx, ny, nw, nh = NICHE
    box = (x - 12, y - 8, w + 24, h + 16)
    boards = [group(plank(320 * s, 56 * s, s), transform=f"translate({POS[0]},{POS[1] + (py - 232) * s}) rotate({tilt})")
              for py, tilt in PLANKS]
    boarded = picture("level1/view2/s12_thumb_a1.svg", box, [recess(x, y, w, h, s), boards])
    bare = picture("level1/view2/s12_thumb_a2.svg", box, [recess(x, y, w, h, s)])
    return thumb_clip(POS, boarded, bare, inst("Item12_8", name="obj8_0", x=0, y=16, scale=0.42, frames=[2, 2]))


def inner():
    defs, back = brick_wall(430, seed=13)
    x, y, w, h = NICHE
    bg = picture("level1/view2/s12_inner_bg.svg", (0, 0, 800, 480), [back, shadow(350, y + h + 40, 180, 12, 0.25),
                                                            recess(x, y, w, h, 1)], defs)
    board = picture("level1/view2/s12_plank.svg", (-164, -32, 328, 64), plank(320, 56, 1))
    last = 24
    (y1, t1), (y2, t2) = PLANKS
    return clip([
        pic(bg),
        inst("Item12_8", name="obj8_0", x=350, y=y + h - 62, scale=1.7, frames="a3"),
        pic(board, x=350, y=y2, rotation=t2, frames=[1, 22],
            keys=[{"frame": 15, "y": y2, "rotation": t2, "alpha": 1},
                  {"frame": 17, "y": y2 - 14, "rotation": t2 - 10},
                  {"frame": 22, "y": y2 + 220, "x": 300, "rotation": t2 + 30, "alpha": 0, "ease": "in"}]),
        pic(board, x=350, y=y1, rotation=t1, frames=[1, 16],
            keys=[{"frame": 8, "y": y1, "rotation": t1, "alpha": 1},
                  {"frame": 10, "y": y1 - 16, "rotation": t1 - 12},
                  {"frame": 16, "y": y1 + 300, "x": 410, "rotation": t1 - 40, "alpha": 0, "ease": "in"}]),
        inst("Item12_11", x=470, y=y1, frames=[2, 22], scale=2,
             keys=[{"frame": 2, "alpha": 0, "rotation": -20, "x": 540, "y": y1 - 40},
                   {"frame": 5, "alpha": 1, "rotation": -20, "x": 480, "y": y1 + 10, "ease": "out"},
                   {"frame": 9, "rotation": -48}, {"frame": 11, "rotation": -20, "y": y1 + 10},
                   {"frame": 13, "x": 480, "y": y2 + 10}, {"frame": 16, "rotation": -48},
                   {"frame": 19, "alpha": 1}, {"frame": 22, "alpha": 0, "x": 560}]),
        area((276, 150, 148, 170), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb12": thumb(), "L12Inner12": inner()}
