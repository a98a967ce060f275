"""The wheels and glyphs of a level's cycle locks, as the engine turns them.

For every lock of the table: the glyphs `L<tag>Glyph<lock>_<s>` (one picture each); the rolls
`L<tag>Roll<lock>_<s>`, small self-playing clips that slide the old symbol down out of the window
and symbol s in from above; and the wheel `L<tag>Wheel<lock>`, whose frame f rolls to symbol f and
whose last frame shows symbol 1 again (contract.wheel_frames), between the wheel's body and the
cover laid over the window. A level gives only its drawings and the few numbers of its wheel.

A clue shows its lock's answer in those glyphs (glyph_row), often on a plate in the lock's own
colour (clue_plate)."""
from .svg import INK, picture, rect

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
