"""The rocket: the signal-rocket launcher under the skylight, a brass mortar on a tripod with the
red rocket's nose in its mouth. Fired (flag 42), the skylight's hatch swings open and the rocket
shoots up through it; a red star bursts in the night sky, and the level is won."""
from artkit.svg import circle, ellipse, line, path, picture, poly, rect, shadow, star
from artkit.symbols import clip, pic

from ..kit import FLOOR, INK, P, glow
from .room import SKY

MOUTH = (350, 150)


def launcher():
    x, y = MOUTH
    return [shadow(350, FLOOR + 10, 96, 10, 0.35),
            [path(f"M350,280 L{fx},{FLOOR + 6}", stroke=INK, sw=11) for fx in (280, 420, 350)],
            [path(f"M350,280 L{fx},{FLOOR + 6}", stroke=P.red_dk, sw=6) for fx in (280, 420, 350)],
            rect(322, 268, 56, 24, r=6, fill=P.brass_dk, stroke=INK),
            rect(326, y, 48, 124, r=6, fill=P.brass, stroke=INK),
            rect(320, y - 8, 60, 16, r=5, fill=P.brass_dk, stroke=INK),
            [rect(322, yy, 56, 8, r=3, fill=P.brass_dk, stroke=INK, sw=2) for yy in (y + 40, y + 84)],
            path(f"M334,{y + 14} L334,{y + 116}", stroke=P.brass_lt, sw=5, opacity=0.8),
            ellipse(x, y - 2, 26, 7, fill="#1b1424", stroke=INK, sw=2.5)]


def rocket_body():
    """The rocket, nose up, its tail at the origin."""
    return [poly([(-10, -14), (-20, 6), (-10, 2)], fill=P.cream, stroke=INK, sw=2),
            poly([(10, -14), (20, 6), (10, 2)], fill=P.cream, stroke=INK, sw=2),
            rect(-11, -70, 22, 70, r=4, fill="#d1495b", stroke=INK, sw=2.5),
            rect(-11, -44, 22, 8, fill=P.cream, stroke=INK, sw=1.5),
            path("M-11,-70 Q0,-96 11,-70 Z", fill=P.cream, stroke=INK, sw=2.5),
            line(-5, -64, -5, -48, stroke="#ffffff", sw=2.5, opacity=0.6)]


def flame():
    return [path("M-9,0 Q-12,22 0,44 Q12,22 9,0 Z", fill="#f08a3c", stroke="#c4652a", sw=2),
            path("M-4,0 Q-5,14 0,26 Q5,14 4,0 Z", fill="#ffd166")]


def burst():
    return [glow(0, 0, 70, 0.7, "#ff6b6b"),
            [line(0, 0, 56 * c, 56 * s, stroke="#ffd1d1", sw=3) for c, s in
             ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))],
            star(0, 0, 16, fill="#ff6b6b", stroke="#7e2230", sw=2)]


def prop(art):
    x, y = MOUTH
    sx, sy, sw_, sh = SKY
    stand = picture("level2/view4/launcher.svg", (270, y - 12, 160, FLOOR - y + 30), launcher())
    rocket = picture("level2/view4/rocket.svg", (-22, -98, 44, 106), rocket_body())
    fire = picture("level2/view4/rocket_flame.svg", (-14, -2, 28, 48), flame())
    smoke = picture("level2/view4/smoke.svg", (-30, -30, 60, 60), [circle(0, 0, 26, fill="#e8e4f0", opacity=0.7)])
    hatch = picture("level2/view4/hatch.svg", (sx - 4, sy - 4, sw_ + 8, sh + 8),
                    [rect(sx, sy, sw_, sh, r=3, fill="#24395f", stroke=INK, sw=2.5),
                     [line(sx + 8, sy + 10 + 12 * k, sx + sw_ - 8, sy + 10 + 12 * k, stroke=P.navy_lt, sw=2) for k in range(4)]])
    pop = picture("level2/view4/burst.svg", (-80, -80, 160, 160), burst())
    flash = picture("level2/view4/flash.svg", (0, 0, 800, 480), [rect(0, 0, 800, 480, fill="#ff6b6b", opacity=0.35)])
    last = 30
    return clip([
        pic(hatch, mouse=False, frames=[1, last],
            keys=[{"frame": 1, "scaleY": 1, "y": 0}, {"frame": 3, "scaleY": 1, "y": 0},
                  {"frame": 8, "scaleY": 0.1, "y": sy * 0.9, "ease": "in"}]),
        pic(pop, x=x, y=sy + sh / 2, frames=[18, last], mouse=False,
            keys=[{"frame": 18, "scale": 0.2, "alpha": 1}, {"frame": 26, "scale": 1.6, "ease": "out"}, {"frame": last, "alpha": 0.7}]),
        pic(smoke, x=x, y=y, frames=[4, 16], mouse=False,
            keys=[{"frame": 4, "scale": 0.4, "alpha": 1}, {"frame": 16, "scale": 2.2, "y": y - 60, "alpha": 0}]),
        pic(fire, x=x, y=y, frames=[4, 16], mouse=False,
            keys=[{"frame": 4, "y": y}, {"frame": 16, "y": -40, "ease": "in"}]),
        pic(rocket, x=x, y=y + 24, frames=[1, 16], mouse=False,
            keys=[{"frame": 1, "y": y + 24}, {"frame": 4, "y": y + 20}, {"frame": 16, "y": -60, "ease": "in"}]),
        pic(stand, mouse=False),
        pic(flash, frames=[17, 25], mouse=False, keys=[{"frame": 17, "alpha": 0}, {"frame": 19, "alpha": 1}, {"frame": 25, "alpha": 0}]),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {art.c.prop("rocket"): prop(art)}
