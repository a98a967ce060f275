"""Icons of the shell's buttons and dialog badges, drawn about the origin in a 32-unit box."""
from artkit.palette import STUDIO as S
from artkit.svg import circle, group, line, path, poly, rect, star


def home(sw=3):
    return [
        rect(6, -14, 5, 9, fill=S.red, stroke=S.ink, sw=sw),  # chimney
        rect(-10, -2, 20, 15, r=2, fill=S.cream, stroke=S.ink, sw=sw),
        rect(-3.5, 4, 7, 9, r=1.5, fill=S.orange, stroke=S.ink, sw=sw * 0.8),
        poly([(-15, 0), (0, -14), (15, 0)], fill=S.teal_lt, stroke=S.ink, sw=sw),
    ]


def rate_star(sw=3):
    return [star(0, 1, 16, fill=S.yellow, stroke=S.ink, sw=sw),
            path("M-4,-4 L0,-11", stroke="#fff3c4", sw=2.5)]


def bulb(sw=3):
    return [
        line(0, -20, 0, -16, stroke=S.yellow_dk, sw=2.5),
        line(-14, -12, -11, -9, stroke=S.yellow_dk, sw=2.5),
        line(14, -12, 11, -9, stroke=S.yellow_dk, sw=2.5),
        rect(-5.5, 6, 11, 9, r=2, fill="#b9b2a4", stroke=S.ink, sw=sw * 0.8),
        line(-5, 10.5, 5, 10.5, stroke=S.grey_dk, sw=1.8),
        path("M-6,7 C-6,2 -11,0 -11,-5 A11,11 0 1,1 11,-5 C11,0 6,2 6,7 Z",
             fill=S.yellow, stroke=S.ink, sw=sw),
        path("M-5,-7 A6,6 0 0,1 0,-12", stroke="#fff3c4", sw=2.5),
    ]


def play_triangle(size=12, fill=S.cream, sw=3):
    s = size
    return poly([(-s * 0.7, -s), (s, 0), (-s * 0.7, s)], fill=fill, stroke=S.ink, sw=sw)


def arrow(direction, fill=S.cream, sw=3):
    """A fat arrow pointing left or right."""
    pts = [(-14, 0), (0, -13), (0, -6), (13, -6), (13, 6), (0, 6), (0, 13)]
    if direction == "right":
        pts = [(-x, y) for x, y in pts]
    return poly(pts, fill=fill, stroke=S.ink, sw=sw)


def chevron(direction, colour=S.teal, sw=5):
    d = "M-11,5 L0,-6 L11,5" if direction == "up" else "M-11,-5 L0,6 L11,-5"
    return [path(d, stroke=S.ink, sw=sw + 4), path(d, stroke=colour, sw=sw)]


def lock(sw=2.5):
    return [path("M-6,-2 L-6,-7 A6,6 0 0,1 6,-7 L6,-2", stroke=S.ink, sw=sw + 1),
            rect(-9, -3, 18, 14, r=3, fill=S.cream_dk, stroke=S.ink, sw=sw),
            circle(0, 3, 2.2, fill=S.ink)]


def shield(sw=2.5):
    return [path("M0,-13 L11,-9 C11,2 7,9 0,13 C-7,9 -11,2 -11,-9 Z", fill=S.teal_lt, stroke=S.ink, sw=sw),
            path("M-5,0 L-1,4 L6,-4", stroke=S.cream, sw=3)]


def offline(sw=3):
    arcs = []
    for r in (24, 15):
        d = f"M{-0.72 * r:.1f},{8 - 0.7 * r:.1f} A{r},{r} 0 0,1 {0.72 * r:.1f},{8 - 0.7 * r:.1f}"
        arcs += [path(d, stroke=S.ink, sw=sw + 4), path(d, stroke=S.cream, sw=sw + 1)]
    return [arcs, circle(0, 8, 4, fill=S.cream, stroke=S.ink, sw=2),
            line(-15, -15, 15, 15, stroke=S.ink, sw=9), line(-15, -15, 15, 15, stroke=S.cream, sw=4)]


def door(sw=2.5):
    return [rect(-11, -15, 22, 30, r=3, fill=S.cream, stroke=S.ink, sw=sw),
            rect(-7, -11, 14, 26, r=2, fill=S.orange, stroke=S.ink, sw=sw),
            circle(3.5, 3, 1.8, fill=S.ink)]


def clock(sw=2.5, face=S.cream):
    return [circle(0, 0, 12, fill=face, stroke=S.ink, sw=sw),
            line(0, 0, 0, -7, stroke=S.ink, sw=2.5), line(0, 0, 5, 2, stroke=S.ink, sw=2.5),
            circle(0, 0, 1.6, fill=S.red)]


def place(parts, x=0, y=0, scale=1):
    return group(parts, transform=f"translate({x},{y}) scale({scale})")


def speaker(on, sw=2.5):
    """The sound switch: a speaker with sound waves (on) or a red cross (off)."""
    body = "#2f6b77" if on else "#8d877c"
    parts = [rect(-13, -5, 7, 10, r=1.5, fill=body, stroke=S.ink, sw=sw),
             poly([(-6, -5), (3, -13), (3, 13), (-6, 5)], fill=body, stroke=S.ink, sw=sw)]
    if on:
        parts += [path("M7,-5 A7,7 0 0,1 7,5", stroke=S.orange, sw=2.5),
                  path("M10,-10 A13,13 0 0,1 10,10", stroke=S.orange, sw=2.5)]
    else:
        parts += [line(7, -6, 15, 6, stroke=S.red, sw=3), line(15, -6, 7, 6, stroke=S.red, sw=3)]
    return parts
