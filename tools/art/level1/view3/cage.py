"""Spot 13, the birdcage: its thumbnail (shut with the bird inside; open, the bird flies out) and
its close-up (the padlocked door; the cage key turns and the door swings open)."""
from artkit.palette import BENCH_CORNER as P
from artkit.svg import centred, circle, group, line, path, poly, rect, shadow
from artkit.contract import tap_areas
from artkit.symbols import pic

from . import bird
from . import write
from .bird import body as bird_body

SPOT, POS = 13, (122, 160)  # the spot on the view, clear of the Left arrow
BAR = dict(stroke=P.brass_dk, sw=3)


def padlock(cx, cy, s=1.0, open_=False):
    """A brass padlock hanging from its shackle; (cx, cy) is the body's centre."""
    w, h = 30 * s, 26 * s
    lift = 9 * s if open_ else 0
    shackle = (f"M{cx - w * 0.3},{cy - h / 2} L{cx - w * 0.3},{cy - h / 2 - 10 * s - lift} "
               f"A{w * 0.3},{w * 0.3} 0 0,1 {cx + w * 0.3},{cy - h / 2 - 10 * s - lift} "
               f"L{cx + w * 0.3},{cy - h / 2 - (6 * s if open_ else 0) - lift}")
    return [path(shackle, stroke="#6f7679", sw=5 * s), path(shackle, stroke="#c3c9cb", sw=2 * s),
            rect(cx - w / 2, cy - h / 2, w, h, r=5 * s, fill=P.brass, stroke=P.brass_dk, sw=max(2, 3 * s)),
            rect(cx - w / 2 + 3 * s, cy - h / 2 + 3 * s, w - 6 * s, h * 0.3, r=3 * s, fill=P.brass_lt),
            circle(cx, cy + h * 0.05, 3.6 * s, fill=P.ink),
            poly([(cx - 2 * s, cy + h * 0.05), (cx + 2 * s, cy + h * 0.05), (cx + 3 * s, cy + h * 0.34),
                  (cx - 3 * s, cy + h * 0.34)], fill=P.ink)]


# ---------------------------------------------------------------- thumbnail (origin = the spot)

def cage_back():
    """Everything behind the bird: the back bars, the swing and the seed cup."""
    bars = [line(x, -54, x, 54, stroke=P.brass_dk, sw=2, opacity=0.45) for x in range(-42, 43, 14)]
    return [shadow(0, 72, 50, 6, 0.18),
            path("M-48,-54 Q-48,-92 0,-94 Q48,-92 48,-54 Z", fill="#e8f6f1", opacity=0.5),
            rect(-48, -54, 96, 108, fill="#e8f6f1", opacity=0.5),
            bars,
            line(-28, -54, -26, 46, stroke="#8a7a5a", sw=1.5), line(28, -54, 26, 46, stroke="#8a7a5a", sw=1.5),
            rect(-30, 44, 60, 6, r=3, fill=P.wood, stroke=P.wood_ink, sw=2),
            path("M30,40 L42,40 L40,52 L32,52 Z", fill="#e8d9a8", stroke=P.brass_dk, sw=2)]


def cage_front(door):
    """The front bars, the dome, the base; door: shut (padlocked), open (swung out) or none."""
    parts = []
    xs = [-48, -36, -24, 24, 36, 48] if door != "shut" else [-48, -36, 36, 48]
    for x in (-48, -36, -24, -12, 0, 12, 24, 36, 48):
        top = f"M{x},-54 Q{x},{-54 - (48 - abs(x)) * 0.75} 0,-92" if abs(x) < 48 else "M-48,-54 Q-48,-90 0,-92"
        if x == 48:
            top = "M48,-54 Q48,-90 0,-92"
        parts.append(path(top, **BAR))
        if x in xs or (door == "none"):
            parts.append(line(x, -54, x, 54, stroke=P.brass_dk, sw=3))
            parts.append(line(x, -54, x, 54, stroke=P.brass, sw=1.2))
        else:  # above the door only
            parts.append(line(x, -54, x, -6, stroke=P.brass_dk, sw=3))
    parts += [rect(-50, -58, 100, 7, r=3, fill=P.brass, stroke=P.brass_dk, sw=2.5),
              circle(0, -96, 6, fill=P.brass, stroke=P.brass_dk, sw=2.5),
              circle(0, -104, 5, stroke=P.brass_dk, sw=2.5),
              # the base no wider than the cage, clear of the Left arrow beside it
              rect(-48, 52, 96, 16, r=4, fill=P.brass, stroke=P.brass_dk),
              rect(-44, 55, 88, 4, r=2, fill=P.brass_lt)]
    if door == "shut":
        parts += [rect(-24, -6, 48, 58, stroke=P.brass_dk, sw=3.5),
                  [line(x, -6, x, 52, stroke=P.brass_dk, sw=3) for x in (-12, 0, 12)],
                  line(-24, 14, 24, 14, stroke=P.brass_dk, sw=2.5),
                  rect(21, 26, 8, 10, r=2, fill=P.brass, stroke=P.brass_dk, sw=2),
                  padlock(27, 44, 0.72)]
    elif door == "open":
        parts += [poly([(-24, -6), (-40, -12), (-40, 60), (-24, 52)], stroke=P.brass_dk, sw=3.5),
                  [line(-24 - 16 * t, -6 - 6 * t, -24 - 16 * t, 52 + 8 * t, stroke=P.brass_dk, sw=2.5)
                   for t in (0.33, 0.66)],
                  line(-24, -6, 24, -6, stroke=P.brass_dk, sw=3.5),
                  padlock(38, 62, 0.55, open_=True)]
    return parts


THUMB_BOX = (-58, -110, 116, 182)  # the thumbnail's pictures, about the spot


def thumb_pictures():
    box = THUMB_BOX
    bird = group(bird_body("fold", True), transform="translate(0,30) scale(0.75)")
    return {
        "back": write("cage_thumb_back.svg", box, cage_back()),
        "bird": write("cage_thumb_bird.svg", centred(60, 60, 0, 26), bird),
        "shut": write("cage_thumb_shut.svg", box, cage_front("shut")),
        "open": write("cage_thumb_open.svg", box, cage_front("open")),
    }


def thumb_symbol(p):
    """The cage hangs low beside the Left arrow: its taps are the cage's, less the arrow's box."""
    x, y, w, h = THUMB_BOX
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
        pic(p["back"], mouse=False),
        pic(p["bird"], frames=[1, 1], mouse=False),
        pic(p["shut"], frames=[1, 1], mouse=False),
        pic(p["open"], frames=[2, 2], mouse=False),
        *tap_areas((POS[0] + x, POS[1] + y, w, h), POS),
        {"name": "birdmc", "symbol": "L12Bird", "frames": [2, 2]},
    ]}


def build(art):
    from . import cage_inner  # it draws the close-up's padlock with this module's padlock()
    return {"L12Thumb13": thumb_symbol(thumb_pictures()), "L12Inner13": cage_inner.symbol(cage_inner.pictures()),
            **bird.symbol(bird.pictures())}
