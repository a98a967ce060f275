"""Spot 25: the lift's call panel beside its gate: dark until the lever on view 4 powers the
lift (the thumbnail lights, a2). In the close-up a tap on the big button lights it, the gate
closes, and the lift (liftmc on view 5) carries the player up through the dome."""
from artkit.svg import circle, group, line, rect
from artkit.symbols import area, clip, inst, pic

from ..room import P, closeup_wall, glow
from ..spotkit import close_pic, fade_in, frames_of, thumb

SPOT, POS = 25, (452, 292)
VIEW = 5
S = 0.2
W, H = 200, 300


def panel(lit=False, pressed=False):
    parts = [rect(-W / 2 + 8, -H / 2 + 10, W, H, r=14, fill=P.outline, opacity=0.35),
             rect(-W / 2, -H / 2, W, H, r=14, fill=P.gold, stroke=P.gold_dk),
             rect(-W / 2 + 14, -H / 2 + 14, W - 28, H - 28, r=10, stroke=P.gold_dk, sw=2.5),
             # an arrow pointing up over the button
             group([line(0, 30, 0, -30, stroke=P.gold_dk, sw=10), line(-22, -8, 0, -30, stroke=P.gold_dk, sw=10),
                    line(22, -8, 0, -30, stroke=P.gold_dk, sw=10)], transform="translate(0,-80)"),
             circle(0, 40, 62, fill=P.gold_dk, stroke=P.outline),
             circle(0, 40 + (6 if pressed else 0), 50, fill="#e04a4a" if lit else "#5a3030", stroke="#7a1f1f", sw=3)]
    if lit:
        parts += [circle(-14, 24, 12, fill="#ff9a9a", opacity=0.8), glow(0, 40, 90, "#ff6b6b", 0.35)]
    return parts


def build(art):
    ox, oy = 350, 230
    defs, wall = closeup_wall(seed=251)
    back = close_pic(VIEW, SPOT, "back", [wall], defs=defs)
    ready = close_pic(VIEW, SPOT, "ready", [group(panel(True), transform=f"translate({ox},{oy})")])
    pressed = close_pic(VIEW, SPOT, "pressed", [group(panel(True, True), transform=f"translate({ox},{oy})")])
    labels, last = frames_of([("a1", 1), ("a2", 14), ("a3", 1)])
    a2 = labels["a2"]
    kids = [pic(back, mouse=False), pic(ready, frames=[1, a2], mouse=False), pic(pressed, frames=[a2 + 1, last], mouse=False),
            area((ox - 64, oy - 24, 128, 128), name="ClickMc", frames="a1")]
    inner = clip(kids, frames=last, labels=labels)
    th = thumb(art, SPOT, VIEW, S, {"a1": panel(False), "a2": panel(True)}, (-W / 2 - 4, -H / 2 - 4, W + 16, H + 16))
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
