"""Spot 11: a slate hanging on the bricks under a pinned cloth. Tapped, the cloth drops away and
shows four digits chalked in boxes, 2 6 4 3: the code of lock 20."""
from artkit.contract import thumb_clip
from artkit.palette import CONSERVATORY_LOCKS, FOUNTAIN_WALLS as P
from artkit.svg import scaled, circle, line, path, picture, rect, shadow
from artkit.symbols import area, clip, inst, pic

from .closeups import brick_wall

SPOT = 11
POS = (150, 244)
VIEW_BOX = (104, 210, 92, 68)
FRAME = (130, 96, 440, 290)      # the slate's frame in the close-up
CLUE_LOCK = "20"  # the slate shows this lock's answer
DIGIT_X = [215, 305, 395, 485]  # where each digit is chalked in the close-up
DIGIT_Y = 232
CHALK = "#eef0ea"
CLOTH = "#e7dcc2"
CHECK = "#2a9d8f"


def slate(x, y, w, h, s):
    sw = max(2, 3 * min(1, s * 2))
    b = 16 * s
    return [shadow(x + w / 2 + 6 * s, y + h + 6 * s, w / 2, 6 * s, 0.25),
            rect(x, y, w, h, r=6 * s, fill=P.wood, stroke=P.wood_dk, sw=sw),
            rect(x + b, y + b, w - 2 * b, h - 2 * b, r=3 * s, fill=P.slate, stroke="#262e31", sw=sw),
            path(f"M{x + b + 10 * s},{y + h - b - 14 * s} Q{x + w * 0.4},{y + h - b - 26 * s} {x + w * 0.6},{y + h - b - 12 * s}",
                 stroke="#56666c", sw=max(2, 8 * s), opacity=0.6),
            rect(x + w * 0.7, y + h - b - 2 * s, 34 * s, 8 * s, r=3 * s, fill=CHALK, stroke="#9aa39a", sw=max(1, 1.5 * s))]


def cloth(x, y, w, h, s):
    """A checked tea towel pinned by its top corners, sagging in folds."""
    sw = max(2, 3 * min(1, s * 2))
    d = (f"M{x},{y} Q{x + w / 2},{y + 24 * s} {x + w},{y} L{x + w - 10 * s},{y + h * 0.7} "
         f"Q{x + w * 0.86},{y + h} {x + w * 0.7},{y + h * 0.92} Q{x + w * 0.5},{y + h * 1.04} {x + w * 0.3},{y + h * 0.94} "
         f"Q{x + w * 0.12},{y + h * 1.02} {x + 8 * s},{y + h * 0.72} Z")
    parts = [path(d, fill=CLOTH, stroke="#8a7b62", sw=sw)]
    for i in range(1, 5):
        fx = x + w * i / 5
        parts.append(path(f"M{fx},{y + 14 * s} Q{fx + 6 * s},{y + h * 0.5} {fx - 2 * s},{y + h * 0.9}", stroke=CHECK,
                          sw=max(2, 7 * s), opacity=0.75))
    for j in range(1, 4):
        fy = y + h * j / 4.2
        parts.append(path(f"M{x + 8 * s},{fy + 6 * s} Q{x + w / 2},{fy + 22 * s} {x + w - 8 * s},{fy + 4 * s}", stroke=CHECK,
                          sw=max(2, 7 * s), opacity=0.6))
    parts += [path(f"M{x + w * 0.35},{y + 20 * s} Q{x + w * 0.4},{y + h * 0.5} {x + w * 0.33},{y + h * 0.85}", stroke="#b9a987",
                   sw=max(1.5, 3 * s)),
              path(f"M{x + w * 0.68},{y + 18 * s} Q{x + w * 0.62},{y + h * 0.5} {x + w * 0.7},{y + h * 0.85}", stroke="#b9a987",
                   sw=max(1.5, 3 * s)),
              circle(x + 4 * s, y + 2 * s, 7 * s, fill="#d1495b", stroke=P.ink, sw=max(1, 2 * s)),
              circle(x + w - 4 * s, y + 2 * s, 7 * s, fill="#d1495b", stroke=P.ink, sw=max(1, 2 * s))]
    return parts


def string(nx, ny, x, y, w):
    return [line(nx, ny, x + w * 0.2, y + 4, stroke="#6b5a3a", sw=2.5), line(nx, ny, x + w * 0.8, y + 4, stroke="#6b5a3a", sw=2.5)]


def thumb(answer):
    x, y, w, h = VIEW_BOX
    s = w / FRAME[2]
    box = (x - 4, 182, w + 12, y + h + 10 - 182)
    covered = picture("level1/view2/s11_thumb_a1.svg", box, [string(150, 186, x, y, w), slate(x, y, w, h, s),
                                                  cloth(x + 2, y + 2, w - 4, h * 0.86, s)])
    # bare, the chalk marks show as in the close-up, drawn small
    marks = scaled(chalk_marks(), s, POS[0] - 350 * s, POS[1] - 240 * s, keep=0.35)
    bare = picture("level1/view2/s11_thumb_a2.svg", box, [string(150, 186, x, y, w), slate(x, y, w, h, s), marks])
    return thumb_clip(POS, covered, bare,
                      *[inst(f"L12Glyph{CLUE_LOCK}_{g}", x=(gx - 350) * s, y=(DIGIT_Y - 240) * s, scale=0.4, frames=[2, 2])
                        for g, gx in zip(answer, DIGIT_X)])


LOCKER_CHALK = "#9ad3a8"  # the green of the locker whose lock the code opens, in chalk


def chalk_marks():
    """The digits' boxes in the colour of their lock (lock 20's yellow), and under them an arrow
    to the green locker with its yellow lock: the code opens that locker and nothing else."""
    lock = CONSERVATORY_LOCKS[CLUE_LOCK].lock
    parts = []
    for gx in DIGIT_X:
        parts += [path(f"M{gx - 38},{DIGIT_Y - 40} L{gx + 37},{DIGIT_Y - 42} L{gx + 39},{DIGIT_Y + 38} L{gx - 37},{DIGIT_Y + 40} Z",
                       stroke=lock, sw=4, opacity=0.9)]
    chalk = dict(sw=3.5, opacity=0.85)
    lx, ly, lw, lh = 350, 308, 40, 54  # the locker
    parts += [path("M190,296 Q350,288 510,298", stroke=CHALK, sw=4, opacity=0.7),
              path(f"M284,{ly + 26} L334,{ly + 26} M324,{ly + 17} L334,{ly + 26} L324,{ly + 35}", stroke=CHALK, **chalk),
              # the locker: body, cap, vents, feet
              rect(lx, ly + 4, lw, lh - 8, r=3, stroke=LOCKER_CHALK, **chalk),
              path(f"M{lx - 3},{ly + 2} L{lx + lw + 3},{ly + 2}", stroke=LOCKER_CHALK, **chalk),
              [path(f"M{lx + 11},{y} L{lx + lw - 11},{y}", stroke=LOCKER_CHALK, sw=2.5, opacity=0.8) for y in (ly + 12, ly + 17)],
              path(f"M{lx + 6},{ly + lh - 4} L{lx + 6},{ly + lh} M{lx + lw - 6},{ly + lh - 4} L{lx + lw - 6},{ly + lh}",
                   stroke=LOCKER_CHALK, **chalk),
              # its lock, in the lock's yellow, four little windows
              rect(lx + 6, ly + 24, lw - 12, 11, r=2, stroke=lock, sw=3, opacity=0.95),
              [path(f"M{lx + 10 + i * 6.5},{ly + 27} L{lx + 10 + i * 6.5},{ly + 32}", stroke=lock, sw=2.5) for i in range(4)]]
    return parts


def inner(answer):
    defs, back = brick_wall(430, seed=9)
    x, y, w, h = FRAME
    bg = picture("level1/view2/s11_inner_bg.svg", (0, 0, 800, 480),
                 [back, circle(350, 34, 8, fill=P.ink), string(350, 34, x, y, w), slate(x, y, w, h, 1)], defs)
    marks = picture("level1/view2/s11_chalk.svg", (150, 180, 400, 190), chalk_marks())
    cover = picture("level1/view2/s11_cloth.svg", (-w / 2, -10, w, h + 10), cloth(-w / 2 + 8, 0, w - 16, h * 0.9, 1))
    falling = clip([pic(cover, keys=[{"frame": 1, "y": 0, "rotation": 0, "alpha": 1},
                                     {"frame": 4, "y": 14, "rotation": -3},
                                     {"frame": 14, "y": 330, "rotation": 14, "alpha": 0, "ease": "in"}])],
                   frames=14, autoplay=True, mouse=False)
    glyphs = [inst(f"L12Glyph{CLUE_LOCK}_{g}", x=gx, y=DIGIT_Y, scale=1.7, frames="a2") for g, gx in zip(answer, DIGIT_X)]
    return {"L12Inner11": clip([
        pic(bg), pic(marks, frames="a2"), *glyphs,
        pic(cover, x=350, y=y + 4, frames="a1"),
        inst("L12SlateCloth", x=350, y=y + 4, frames="a2"),
        area((190, 130, 320, 220), name="ClickMc", frames="a1"),
    ], frames=2, labels={"a1": 1, "a2": 2}), "L12SlateCloth": falling}


def build(art):
    answer = art.lock(CLUE_LOCK).answer
    return {"L12Thumb11": thumb(answer), **inner(answer)}
