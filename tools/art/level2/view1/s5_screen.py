"""Spot 5: the canvas screen on the wall. It stays dark (not to be opened) until the magic
lantern shines on it; close up, its picture is blurred until the lantern's focus ring is turned,
and then it shows four sea signs: the code of the casket cabinet (lock 13), in that lock's own
signs and colour."""
from artkit.svg import circle, ellipse, line, path, picture, rect
from artkit.symbols import area, at_stage, clip, pic
from artkit.wheels import glyph_row

from ..items.glyphs import COLOURS
from ..kit import INK, P, dark_back

SPOT = 5
POS = (520, 140)
SCREEN = (440, 82, 160, 114)   # the canvas on the view


def canvas(x, y, w, h, s=1):
    sw = 3 if s >= 1 else 2
    return [rect(x, y, w, h, fill=P.cream, stroke=INK, sw=sw),
            rect(x, y + h - 8 * s, w, 8 * s, fill=P.cream_dk),
            line(x + 4 * s, y + 4 * s, x + 4 * s, y + h - 10 * s, stroke="#ffffff", sw=2 * s, opacity=0.7),
            rect(x + w / 2 - 6 * s, y + h, 12 * s, 10 * s, r=3 * s, fill=P.brass_dk, stroke=INK, sw=sw * 0.7)]


def thumb(art):
    x, y, w, h = SCREEN
    pic_ = picture("level2/view1/s5_thumb.svg", (x - 2, y - 2, w + 4, h + 16), canvas(x, y, w, h, 0.6))
    return clip([pic(pic_, **at_stage(POS))], frames=1, labels={"a1": 1})


def projection(sharp, art):
    """What the lantern throws on the canvas: a warm disc of light with the slide's picture."""
    col, light, dark = COLOURS["13"]
    parts = [circle(350, 228, 170, fill="#fff3c4", opacity=0.9),
             rect(206, 150, 288, 156, r=14, fill=col, opacity=0.85 if sharp else 0.35),
             rect(218, 162, 264, 132, r=10, fill="#fbf5e6", opacity=0.95 if sharp else 0.5)]
    if not sharp:
        # the signs as soft smudges
        parts += [circle(250 + 66 * i, 228, 30, fill=col, opacity=0.25) for i in range(4)]
        parts += [circle(250 + 66 * i, 228, 18, fill=dark, opacity=0.2) for i in range(4)]
    return parts


def inner(art):
    defs, back = dark_back("s5d")
    bg = picture("level2/view1/s5_inner_bg.svg", (0, 0, 800, 480),
                 [back, rect(92, 40, 516, 22, r=10, fill=P.brass_dk, stroke=INK), canvas(110, 58, 480, 340)], defs)
    blur = picture("level2/view1/s5_blur.svg", (170, 50, 360, 360), projection(False, art))
    sharp = picture("level2/view1/s5_sharp.svg", (170, 50, 360, 360), projection(True, art))
    # the lantern's brass lens barrel reaching in, its knurled focus ring to turn
    lens = picture("level2/view1/s5_lens.svg", (560, 300, 150, 150),
                   [path("M700,450 L610,366", stroke=INK, sw=70), path("M700,450 L610,366", stroke=P.brass, sw=62),
                    path("M690,430 L616,362", stroke=P.brass_lt, sw=8, opacity=0.8),
                    [path(f"M{660 - i * 9},{400 - i * 8} l-22,24", stroke=P.brass_dk, sw=4) for i in range(5)],
                    circle(600, 356, 26, fill="#fff3c4", stroke=INK, sw=3)])
    return clip([pic(bg), pic(blur, frames="a1", mouse=False), pic(sharp, frames="a2", mouse=False),
                 glyph_row(art, "13", 350, 228, 66, 1.35, frames="a2"),
                 pic(lens, mouse=False),
                 area((586, 326, 110, 108), name="clickmc", frames="a1")],
                frames=2, labels={"a1": 1, "a2": 2})


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art)}
