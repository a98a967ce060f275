"""The teal bird of the birdcage (symbol L12Bird, `birdmc` on spot 13's thumbnail): it sits in
the open cage, flies out and lands on the bird table below with the rolled note."""
from artkit.palette import BENCH_CORNER as P
from artkit.svg import circle, ellipse, group, line, path, poly
from artkit.symbols import pic

from . import write

ORANGE = "#f08a3c"
BELLY = "#f4ead5"
# the bird sits at its origin in the cage and lands here (thumbnail coordinates)
SIT = (0, 30)
LAND = (-18, 116)
NOTE_AT = (22, 118)


def note_in_beak():
    """A tiny rolled note held in the beak (the real pickup lies by its feet after landing)."""
    return group([rect_round(-9, -4, 18, 8), line(-2, -4, -2, 4, stroke="#c0392b", sw=2.5)],
                 transform="translate(36,-6) rotate(-12)")


def rect_round(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" ry="4" fill="{P.stone}" '
            f'stroke="{P.ink}" stroke-width="2"/>')


def body(wings, note):
    """The bird facing right, its body centred on the origin; wings: fold, up or down."""
    parts = [path("M-4,6 L-28,16 L-24,2 Z", fill=P.teal_dk, stroke=P.ink, sw=2.5)]  # tail
    if wings == "up":
        parts.append(path("M-6,-2 Q-18,-34 2,-40 Q10,-24 12,-2 Z", fill=P.teal_dk, stroke=P.ink, sw=2.5))
    parts += [ellipse(0, 0, 18, 13, fill=P.teal, stroke=P.ink, sw=2.5),
              path("M2,6 Q10,14 17,4 Q10,2 2,6 Z", fill=BELLY)]
    if wings == "fold":
        parts.append(path("M-10,2 Q0,-9 12,3 Q2,11 -10,2 Z", fill=P.teal_dk, stroke=P.ink, sw=2))
    if wings == "down":
        parts.append(path("M-8,2 Q-20,26 -2,34 Q8,20 10,4 Z", fill=P.teal_dk, stroke=P.ink, sw=2.5))
    parts += [circle(14, -10, 10, fill=P.teal, stroke=P.ink, sw=2.5),
              path("M8,-19 Q12,-26 18,-20", stroke=P.teal_dk, sw=3),  # crest
              poly([(23, -13), (33, -8), (23, -5)], fill=ORANGE, stroke=P.ink, sw=2),
              circle(17, -12, 2.6, fill=P.ink), circle(17.8, -12.8, 0.9, fill="#ffffff")]
    if wings == "fold":
        parts += [line(-3, 12, -5, 21, stroke=P.ink, sw=2.5), line(6, 12, 7, 21, stroke=P.ink, sw=2.5),
                  line(-9, 21, 0, 21, stroke=P.ink, sw=2.5), line(3, 21, 11, 21, stroke=P.ink, sw=2.5)]
    else:
        parts.append(path("M-6,11 L-14,16 M0,12 L-8,18", stroke=P.ink, sw=2.5))
    if note:
        parts.append(note_in_beak())
    return parts


def pictures():
    box = (-34, -44, 80, 80)
    return {
        "sit_note": write("bird_sit_note.svg", box, body("fold", True)),
        "sit": write("bird_sit.svg", box, body("fold", False)),
        "up_note": write("bird_up_note.svg", box, body("up", True)),
        "down_note": write("bird_down_note.svg", box, body("down", True)),
    }


def flight():
    """Keyframes of the flight: frame, x, y, scale (negative x scale: facing left)."""
    return [(1, *SIT, 0.75), (3, 0, 40, 0.8), (6, 28, 62, 0.9), (9, 58, 84, 0.95), (12, 66, 104, 0.95),
            (13, 62, 110, -0.95), (16, 34, 104, -0.9), (19, 0, 108, -0.82), (21, LAND[0], LAND[1], 0.75),
            (22, LAND[0], LAND[1], 0.75)]


def at_frame(fr):
    """The flight's x, y and scales at a frame, moving evenly between keyframes."""
    ks = flight()
    for (f0, x0, y0, s0), (f1, x1, y1, s1) in zip(ks, ks[1:]):
        if f0 <= fr <= f1:
            t = (fr - f0) / (f1 - f0)
            s = s0 if s0 * s1 < 0 and fr < f1 else s0 + (s1 - s0) * t
            return {"x": round(x0 + (x1 - x0) * t, 1), "y": round(y0 + (y1 - y0) * t, 1),
                    "scaleX": round(s, 3), "scaleY": round(abs(s), 3)}
    raise ValueError(fr)


def symbol(p):
    """L12Bird: a1 (frame 1) sitting in the cage with the note in its beak, the flight, a2 (its last
    frame) on the bird table with the note by its feet."""
    flaps = [("up_note", 2), ("down_note", 4), ("up_note", 6), ("down_note", 8), ("up_note", 10),
             ("down_note", 12), ("up_note", 14), ("down_note", 16), ("up_note", 18), ("down_note", 20)]
    children = [pic(p["sit_note"], frames=[1, 1], x=SIT[0], y=SIT[1], scale=0.75)]
    for name, fr in flaps:
        last = min(fr + 1, 20)
        keys = [{"frame": n, **at_frame(n)} for n in range(fr, last + 1)]
        children.append(pic(p[name], frames=[fr, last], keys=keys))
    children += [pic(p["sit"], frames=[21, 22], x=LAND[0], y=LAND[1], scale=0.75),
                 {"name": "obj9_0", "symbol": "Item12_9", "x": NOTE_AT[0], "y": NOTE_AT[1], "scale": 0.78,
                  "frames": [22, 22]}]
    return {"L12Bird": {"frames": 22, "labels": {"a1": 1, "a2": 22}, "children": children}}
