"""The wheels and glyphs of a level's cycle locks, as the engine turns them.

For every lock of the table: the glyphs `L<tag>Glyph<lock>_<s>` (one picture each); the rolls
`L<tag>Roll<lock>_<s>`, small self-playing clips that slide the old symbol down out of the window
and symbol s in from above; and the wheel `L<tag>Wheel<lock>`, whose frame f rolls to symbol f and
whose last frame shows symbol 1 again (contract.wheel_frames), between the wheel's body and the
cover laid over the window. A level gives only its drawings and the few numbers of its wheel.

A clue shows its lock's answer in those glyphs (glyph_row), often on a plate in the lock's own
colour (clue_plate).

Every lock with a clue flag (and every swap puzzle with one) has a badge `L<tag>Badge<id>`: "dim"
until the clue is found, "lit" from then on (the engine switches every instance named badge<id>
by the lock's clue flag). The build places it on the lock spot's thumbnail and close-up; a clue
shows it lit with badge_mark."""
from .svg import INK, circle, group, line, picture, rect
from .symbols import clip, pic

GLYPH_BOX = (-20, -20, 40, 40)
ROLL_FRAMES = 6  # 0.2 s a step


def wheel_symbols(art, folder, glyph, body, cover, box, window, roll=40, glyph_y=0, scale=None):
    """The glyphs, rolls and wheels of every lock of art's table, {name: symbol}.

    glyph(lock, s), body(lock), cover(lock) draw symbol s, the wheel under the window and what
    lies over it (lock as the table names it); the pictures go to <folder>/glyph<lock>_<s>.svg,
    <folder>/wheel<lock>.svg and <folder>/wheel<lock>_cover.svg. box is the wheel pictures'
    box, window the drum's window (x, y, w, h) that the rolling glyphs show through, roll how far
    a glyph travels out of it, glyph_y where a glyph rests and scale its size (None: as drawn)."""
    c = art.c
    wx, wy, ww, wh = window
    mask = [wx + 1, wy + 1, ww - 2, wh - 2]
    if scale:
        place = {"x": 0, "y": glyph_y, "scale": scale}
        rest = {"y": glyph_y, "scale": scale}
    else:
        place = rest = {"y": glyph_y} if glyph_y else {}
    symbols = {}
    for lock in sorted(art.scene.locks, key=int):
        n, w = art.lock(lock).symbols, art.lock(lock).wrap
        for s in range(1, n + 1):
            face = picture(f"{folder}/glyph{lock}_{s}.svg", GLYPH_BOX, glyph(lock, s))
            symbols[c.glyph(lock, s)] = {"children": [{"picture": face}]}
        under = picture(f"{folder}/wheel{lock}.svg", box, body(lock))
        over = picture(f"{folder}/wheel{lock}_cover.svg", box, cover(lock))
        for s in range(1, n + 1):
            prev = n if s == 1 else s - 1
            symbols[c.roll(lock, s)] = {
                "frames": ROLL_FRAMES, "autoplay": True, "mouse": False, "children": [
                    {"symbol": c.glyph(lock, prev), **place, "mask": mask,
                     "keys": [{"frame": 1, "y": glyph_y, "ease": "in"}, {"frame": ROLL_FRAMES, "y": glyph_y + roll}]},
                    {"symbol": c.glyph(lock, s), **place, "mask": mask,
                     "keys": [{"frame": 1, "y": glyph_y - roll, "ease": "out"}, {"frame": ROLL_FRAMES, "y": glyph_y}]}]}
        children = [{"picture": under}]
        children += [{"symbol": c.roll(lock, s), "frames": [s, s]} for s in range(1, n + 1)]
        children.append({"symbol": c.glyph(lock, 1), "frames": [w, w], **rest})
        children.append({"picture": over, "mouse": False})
        symbols[c.wheel(lock)] = {"frames": w, "children": children}
    return symbols


def glyph_row(art, lock, x, y, cell=50, scale=1.1, frames=None, **extra):
    """A clue's answer: the glyphs of the table's answer of `lock`, in a row of cells centred on
    (x, y); extra fields go on every glyph."""
    answer = art.lock(lock).answer
    xs = [x + (i - (len(answer) - 1) / 2) * cell for i in range(len(answer))]
    out = []
    for gx, s in zip(xs, answer):
        c = {"symbol": art.c.glyph(lock, s), "x": round(gx, 1), "y": y, "scale": scale, "mouse": False, **extra}
        if frames is not None:
            c["frames"] = frames
        out.append(c)
    return out


def clue_plate(tones, n, x, y, cell=50, face="#f6eedb"):
    """Behind a clue's answer: a rounded plate in the lock's colour, as wide as n glyphs, with a
    face for them to stand on; tones are the lock's colour, its light and its dark."""
    col, _, dark = tones
    w = n * cell + 14
    return [rect(x - w / 2, y - cell / 2 - 6, w, cell + 12, r=12, fill=col, stroke=INK, sw=3),
            rect(x - w / 2 + 6, y - cell / 2, w - 12, cell, r=8, fill=face, stroke=dark, sw=2)]


BADGE_BOX = (-26, -26, 52, 52)
DIM = ("#3c3c46", "#c9c9d2")  # the unlit badge: a dark face and a light grey outline


def badge_parts(tones, lit=True):
    """The badge drawn about the origin: a round plate in the lock's colour with a magnifying
    glass (the clue); unlit, the same shape outlined in grey on a dark, faded face."""
    col, light, dark = tones
    if not lit:
        face, edge = DIM
        return [circle(0, 0, 22, fill=face, stroke=edge, sw=3, opacity=0.8),
                circle(-3, -3, 8.5, stroke=edge, sw=2.5), line(3, 3, 11, 11, stroke=edge, sw=4)]
    return [circle(0, 2, 22, fill=dark), circle(0, 0, 22, fill=col, stroke=INK, sw=3),
            circle(0, 0, 17, stroke=light, sw=2),
            line(3, 3, 11, 11, stroke=INK, sw=5), circle(-3, -3, 8.5, fill="#fbf5e6", stroke=INK, sw=3),
            circle(-5.5, -5.5, 2.5, fill="#ffffff")]


def clued(art):
    """The ids of art's locks and swap puzzles that have a clue flag, in table order."""
    ids = [l for l in sorted(art.scene.locks, key=int) if art.scene.locks[l].clue]
    return ids + [p for p in sorted(art.scene.swaps, key=int) if art.scene.swaps[p].clue and p not in ids]


def badge_symbols(art, folder, tones, draw=None):
    """The badges of art's table, {name: symbol}: frame "dim" and frame "lit". tones(id) is the
    lock's (colour, light, dark); draw(id, lit), when given, draws the badge instead of the kit."""
    symbols = {}
    for lock in clued(art):
        drawing = draw or (lambda i, on: badge_parts(tones(i), on))
        dim = picture(f"{folder}/badge{lock}_dim.svg", BADGE_BOX, drawing(lock, False))
        lit = picture(f"{folder}/badge{lock}_lit.svg", BADGE_BOX, drawing(lock, True))
        symbols[art.c.badge(lock)] = clip([pic(dim, frames=[1, 1]), pic(lit, frames=[2, 2])], frames=2,
                                          labels={"dim": 1, "lit": 2}, mouse=False)
    return symbols


def badge_mark(art, lock, x, y, scale=1.0, folder=None):
    """The badge as a clue shows it: always lit (a picture, not the switching clip)."""
    path = f"{folder or 'level' + str(art.scene.level) + '/locks'}/badge{lock}_lit.svg"
    return pic(path, x=x, y=y, scale=scale, mouse=False)
