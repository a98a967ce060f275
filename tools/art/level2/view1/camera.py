"""The camera: the captain's magic lantern on the desk, cold, its slide gate empty. The lantern
slide (item 14) drops into the gate, the lamp inside lights up and the beam falls on the screen
(spot 5), which can then be looked at."""
from artkit.svg import circle, ellipse, line, path, picture, poly, rect, shadow
from artkit.symbols import area, clip, inst, pic

from ..kit import INK, P, glow, hint_rect
from .s5_screen import SCREEN

BODY = (318, 196, 64, 66)     # the lamp house on the desk (stage coordinates)
GATE = (384, 206, 16, 44)     # the slide gate between lamp house and lens
LENS = (424, 228)             # the lens's mouth


def lantern(lit):
    x, y, w, h = BODY
    gx, gy, gw, gh = GATE
    parts = [shadow(x + w / 2 + 20, y + h + 1, 60, 5, 0.35),
             rect(x + w / 2 - 8, y - 28, 16, 30, r=3, fill=INK),
             rect(x + w / 2 - 14, y - 34, 28, 10, r=3, fill="#3a3550", stroke=INK, sw=2),
             rect(x, y, w, h, r=8, fill="#3a3550", stroke=INK),
             rect(x + 8, y + 8, w - 16, h - 30, r=4, fill="#ffd166" if lit else "#1b1424", stroke=INK, sw=2),
             [line(x + 6, y + h - 16 + 5 * i, x + w - 6, y + h - 16 + 5 * i, stroke=P.brass_dk, sw=2) for i in range(3)],
             rect(gx, gy, gw, gh, r=2, fill="#1b1424", stroke=INK, sw=2.5),
             rect(gx + gw, y + 20, 26, 22, fill=P.brass, stroke=INK, sw=2.5),
             path(f"M{gx + gw + 26},{y + 16} L{LENS[0]},{LENS[1] - 18} L{LENS[0]},{LENS[1] + 18} L{gx + gw + 26},{y + 46} Z",
                  fill=P.brass, stroke=INK, sw=2.5),
             ellipse(LENS[0], LENS[1], 5, 18, fill="#fff3c4" if lit else "#5e6b73", stroke=INK, sw=2.5),
             rect(x + 4, y + h - 4, w + 60, 8, r=3, fill=P.brass_dk, stroke=INK, sw=2)]
    if lit:
        parts.insert(0, glow(x + w / 2, y + 30, 60, 0.4))
    return parts


def beam():
    sx, sy, sw_, sh = SCREEN
    return [poly([(LENS[0], LENS[1] - 14), (sx + 10, sy + 10), (sx + sw_ - 10, sy + 10), (sx + sw_ - 10, sy + sh - 12),
                   (LENS[0], LENS[1] + 14)], fill="#fff3c4", opacity=0.28),
            rect(sx + 12, sy + 12, sw_ - 24, sh - 26, r=10, fill="#fff3c4", opacity=0.85),
            [circle(sx + 40 + 27 * i, sy + sh / 2 - 4, 11, fill="#8b5cb5", opacity=0.3) for i in range(4)]]


def prop(art):
    gx, gy, gw, gh = GATE
    cold = picture("level2/view1/camera_cold.svg", (300, 156, 134, 120), lantern(False))
    lit = picture("level2/view1/camera_lit.svg", (280, 150, 174, 140), lantern(True))
    light = picture("level2/view1/camera_beam.svg", (LENS[0] - 2, SCREEN[1], SCREEN[0] + SCREEN[2] - LENS[0] + 2, 160), beam())
    hint = picture("level2/view1/camera_hint.svg", (gx - 10, gy - 14, gw + 20, gh + 28), [hint_rect(gx - 4, gy - 8, gw + 8, gh + 16, 3)])
    last = 20
    return clip([
        pic(cold, frames=[1, 11], mouse=False),
        pic(lit, frames=[12, last], mouse=False, keys=[{"frame": 12, "alpha": 0.4}, {"frame": 15, "alpha": 1}]),
        pic(hint, frames="a1", mouse=False),
        inst(art.c.item(14), x=gx + gw / 2, y=gy + gh / 2, scale=0.8, rotation=90, frames=[2, 11], mouse=False,
             keys=[{"frame": 2, "y": gy - 60, "alpha": 0.3}, {"frame": 9, "y": gy + gh / 2, "alpha": 1, "ease": "out"}]),
        pic(light, frames=[13, last], mouse=False, keys=[{"frame": 13, "alpha": 0}, {"frame": last, "alpha": 1}]),
        area((gx - 30, gy - 30, gw + 60, gh + 60), name="hitMc", frames="a1"),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.prop("camera"): prop(art)}
