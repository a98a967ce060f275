"""Spot 3: a brass magic lantern on a stool, its nozzle empty and its lamp cold. The lens
(item 15) goes into the nozzle, the candle (item 11) into the lamp house; lit, the lantern throws
the slide inside onto the wall: three shapes in the green of the lock of spot 10, its answer."""
from artkit.palette import TOWER as P, TOWER_LOCKS
from artkit.svg import Folder, circle, ellipse, line, path, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, key, pic

from ..motion import arrive, fade_in, flash
from ..walls import closeup_wall

SPOT = 3
POS = (138, 296)
pictures = Folder("level4/view1")
GREEN = TOWER_LOCKS["10"]
NOZZLE = (320, 262)    # where the lens sits in the close-up
DOOR = (500, 268)      # the lamp house's door, where the candle goes
SCREEN = (40, 90, 210, 150)  # the patch of wall the picture falls on


def lantern(cx, cy, s, lit=False, lens=False):
    """The lantern, facing left: lamp house with a chimney, the brass nozzle, a round door."""
    sw = max(1.5, 3 * min(1, s * 1.8))
    q = lambda v: v * s
    parts = [shadow(cx, cy + q(64), q(96), q(10), 0.3),
             rect(cx - q(70), cy - q(50), q(140), q(110), r=q(10), fill=P.copper, stroke=P.ink, sw=sw),
             rect(cx - q(60), cy - q(40), q(120), q(90), r=q(6), stroke=P.copper_dk, sw=max(1, 2 * s)),
             rect(cx - q(22), cy - q(96), q(44), q(48), r=q(4), fill=P.copper_dk, stroke=P.ink, sw=sw),
             path(f"M{cx - q(30)},{cy - q(96)} L{cx},{cy - q(116)} L{cx + q(30)},{cy - q(96)} Z", fill=P.copper,
                  stroke=P.ink, sw=sw),
             # the nozzle, a brass tube to the left
             rect(cx - q(150), cy - q(24), q(84), q(48), r=q(6), fill=P.brass, stroke=P.ink, sw=sw),
             rect(cx - q(170), cy - q(32), q(24), q(64), r=q(6), fill=P.brass_dk, stroke=P.ink, sw=sw),
             ellipse(cx - q(170), cy, q(8), q(26), fill="#cfe8f0" if lens else "#1a1410", stroke=P.ink, sw=max(1, 2 * s)),
             # the round door of the lamp house
             circle(cx + q(10), cy + q(6), q(32), fill=P.amber if lit else "#2b1f16", stroke=P.ink, sw=sw),
             circle(cx + q(10), cy + q(6), q(24), stroke=P.copper_dk if not lit else P.amber_lt, sw=max(1, 3 * s)),
             [line(cx + q(10 + dx), cy - q(18), cx + q(10 + dx), cy + q(30), stroke=P.ink, sw=max(1, 2 * s), opacity=0.6)
              for dx in (-10, 0, 10)],
             path(f"M{cx - q(56)},{cy - q(42)} L{cx + q(40)},{cy - q(42)}", stroke=P.copper_lt, sw=max(1, 3 * s), opacity=0.8)]
    return parts


def projection(answer):
    """The lit slide on the wall: a pale disc and, in it, the lock's three shapes in a row."""
    x, y, w, h = SCREEN
    return [ellipse(x + w / 2, y + h / 2, w / 2, h / 2, fill=P.amber_lt, opacity=0.85),
            ellipse(x + w / 2, y + h / 2, w / 2 - 8, h / 2 - 8, stroke=GREEN.lock_dk, sw=4, opacity=0.8)]


def thumb():
    x, y = POS
    box = (x - 40, y - 36, 80, 64)
    a1 = pictures.write("s3_thumb_a1.svg", box, lantern(x + 10, y, 0.24))
    a2 = pictures.write("s3_thumb_a2.svg", box, lantern(x + 10, y, 0.24, lens=True))
    return clip([pic(a1, frames=[1, 1], **at_stage(POS)), pic(a2, frames=[2, 2], **at_stage(POS))],
                frames=2, labels={"a1": 1, "a2": 2})


def inner(art):
    answer = art.lock("10").answer
    defs, back = closeup_wall("s3", floor_y=400, seed=9)
    stool = [rect(380, 330, 260, 24, r=8, fill=P.oak_lt, stroke=P.oak_dk),
             [line(510, 354, bx, 480, stroke=P.oak_dk, sw=16) for bx in (420, 600)],
             [line(510, 354, bx, 480, stroke=P.oak, sw=9) for bx in (420, 600)]]
    bg = pictures.write("s3_inner_bg.svg", (0, 0, 800, 480), [back, stool], defs)
    cold = pictures.write("s3_lantern.svg", (0, 0, 800, 480), lantern(490, 262, 1))
    lensed = pictures.write("s3_lantern_lens.svg", (0, 0, 800, 480), lantern(490, 262, 1, lens=True))
    warm = pictures.write("s3_lantern_lit.svg", (0, 0, 800, 480), lantern(490, 262, 1, lit=True, lens=True))
    disc = pictures.write("s3_projection.svg", (0, 0, 800, 480), projection(answer))
    beam = pictures.write("s3_beam.svg", (0, 0, 800, 480),
                          [poly([(318, 252), (318, 272), (145, 236), (145, 94)], fill=P.amber_lt, opacity=0.25)])
    x, y, w, h = SCREEN
    glyphs = [inst(art.c.glyph("10", s), x=x + w / 2 + (i - 1) * 58, y=y + h / 2, scale=1.45, frames=[24, 30],
                   keys=[key(24, alpha=0), key(29, alpha=1)], mouse=False) for i, s in enumerate(answer)]
    last = 30
    return clip([
        pic(bg),
        pic(cold, frames=[1, 8]),
        pic(lensed, frames=[9, 23]),
        pic(warm, frames=[24, last]),
        # the lens: carried in on the first use, in place from then on
        arrive(15, (300, 300), NOZZLE, 2, 8, 8, s0=2.4, s1=0.9),
        flash(NOZZLE[0], NOZZLE[1], 7, 12, 0.7),
        area(258, 198, 124, 128, name="hitMc", frames="a1"),
        area(436, 204, 130, 130, name="hitMc1", frames="a3"),
        arrive(11, (560, 320), DOOR, 14, 21, 23, s0=2.4, s1=1.1),
        flash(DOOR[0], DOOR[1], 21, 25, 1.2),
        fade_in(beam, 24, 28, last),
        fade_in(disc, 24, 28, last),
        glyphs,
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": 13, "a4": 14, "a5": last})


def build(art):
    return {art.c.thumb(SPOT): thumb(), art.c.inner(SPOT): inner(art)}
