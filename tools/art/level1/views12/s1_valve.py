"""Spot 1: the fountain's feed valve, its spindle bare until the valve wheel (item 19) goes on.
The wheel turns, the pressure gauge beside it climbs, and the zoom closes on the running water."""
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, line, path, picture, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from .closeups import stone_wall

SPOT = 1
POS = (200, 318)


def valve_body(cx, cy, s):
    """A bronze globe valve on a vertical pipe, front view, spindle towards the viewer (scale s)."""
    def q(v):
        return v * s
    return [rect(cx - q(15), cy - q(30), q(30), q(8), r=q(2), fill=P.copper_dk, stroke=P.ink, sw=2.5),
            rect(cx - q(15), cy + q(22), q(30), q(8), r=q(2), fill=P.copper_dk, stroke=P.ink, sw=2.5),
            ellipse(cx, cy, q(24), q(22), fill=P.copper, stroke=P.ink),
            path(f"M{cx - q(16)},{cy - q(10)} Q{cx - q(8)},{cy - q(19)} {cx + q(4)},{cy - q(18)}", stroke="#e2a070", sw=3),
            circle(cx, cy, q(13), fill=P.brass, stroke=P.brass_dk, sw=2.5),
            circle(cx, cy, q(8), fill=P.brass_lt, stroke=P.brass_dk, sw=2),
            spindle(cx, cy, q(5), q(4.5))]


def spindle(cx, cy, h, lift):
    """The bare square spindle standing out of the bonnet towards the viewer (up-left in the picture)."""
    fx, fy = cx - lift, cy - lift
    sw = 2 if h < 10 else 3
    return [poly([(fx + h, fy - h), (cx + h, cy - h), (cx + h, cy + h), (fx + h, fy + h)], fill="#6b5216", stroke=P.ink, sw=sw),
            poly([(fx - h, fy + h), (fx + h, fy + h), (cx + h, cy + h), (cx - h, cy + h)], fill="#4a3a10", stroke=P.ink, sw=sw),
            rect(fx - h, fy - h, 2 * h, 2 * h, fill="#b08a2a", stroke=P.ink, sw=sw),
            circle(fx, fy, h * 0.3, fill="#4a3a10")]


def thumb():
    x, y = POS
    box = (x - 28, y - 30, 56, 60)
    a1 = picture("level1/view1/s1_thumb.svg", box, [shadow(x + 3, y + 3, 25, 22, 0.15), valve_body(x, y, 1)])
    nut = picture("level1/view1/s1_nut_small.svg", (-6, -6, 12, 12), [circle(0, 0, 4.5, fill=P.brass_lt, stroke=P.ink, sw=2)])
    return clip([pic(a1, **at_stage(POS)),
                 inst("Item12_19", x=0, y=0, scale=0.62, frames=[2, 2]),
                 pic(nut, frames=[2, 2])],
                frames=2, labels={"a1": 1, "a2": 2})


def gauge_face():
    ticks = []
    import math
    for i in range(9):
        a = math.radians(-150 + i * 15 * 2)
        r0, r1 = (30, 38) if i % 2 == 0 else (33, 38)
        ticks.append(line(r0 * math.sin(a), -r0 * math.cos(a), r1 * math.sin(a), -r1 * math.cos(a), stroke=P.ink, sw=2.5))
    return [shadow(4, 6, 50, 48, 0.2),
            circle(0, 0, 50, fill=P.brass, stroke=P.ink),
            circle(0, 0, 43, fill=P.cream, stroke=P.brass_dk, sw=2.5),
            path("M-26.6,-28.5 A39,39 0 0,1 -8,-38.2", stroke="#4f9d5b", sw=6, join="miter"),
            path("M26.6,-28.5 A39,39 0 0,0 8,-38.2", stroke="#d1495b", sw=6, join="miter"),
            ticks,
            path("M-30,22 Q0,34 30,22", stroke=P.brass_dk, sw=2, opacity=0.5)]


def gauge_needle():
    return [path("M-3,4 L0,-34 L3,4 Z", fill="#d1495b", stroke=P.ink, sw=2), circle(0, 0, 6, fill=P.ink)]


def inner():
    defs, back = stone_wall(420)
    pipe = [rect(316, 380, 68, 100, fill=P.copper, stroke=P.copper_dk),
            rect(316, 96, 68, 100, fill=P.copper, stroke=P.copper_dk),
            path("M316,130 Q316,64 384,64 L800,64 L800,132 L384,132 Z", fill=P.copper, stroke=P.copper_dk),
            path("M330,470 L330,392", stroke="#e2a070", sw=6), path("M330,190 L330,132 Q330,80 384,78 L800,78",
                                                                    stroke="#e2a070", sw=6),
            rect(300, 452, 100, 20, r=4, fill=P.copper_dk, stroke=P.ink),
            rect(540, 54, 20, 88, r=4, fill=P.copper_dk, stroke=P.ink),
            # the gauge's branch off the valve's left side
            rect(196, 232, 70, 36, fill=P.copper, stroke=P.copper_dk), rect(248, 224, 14, 52, r=3, fill=P.copper_dk, stroke=P.ink)]
    body = [shadow(362, 262, 118, 116, 0.22), valve_body(350, 250, 4.2)]
    bg = picture("level1/view1/s1_inner_bg.svg", (0, 0, 800, 480), [back, pipe, body], defs)
    gauge = picture("level1/view1/s1_gauge.svg", (-56, -56, 112, 118), gauge_face())
    needle = picture("level1/view1/s1_needle.svg", (-8, -38, 16, 46), gauge_needle())
    nut = picture("level1/view1/s1_nut.svg", (-22, -22, 44, 44),
                  [circle(0, 0, 18, fill=P.brass, stroke=P.ink), circle(0, 0, 9, fill=P.brass_lt, stroke=P.brass_dk, sw=2)])
    last = 24
    return clip([
        pic(bg),
        pic(gauge, x=170, y=250),
        pic(needle, x=170, y=250, keys=[{"frame": 1, "rotation": -62}, {"frame": 9, "rotation": -62},
                                        {"frame": 21, "rotation": 58, "ease": "out"}]),
        area((282, 182, 136, 136), name="hitMc", frames="a1"),
        inst("Item12_19", x=350, y=250, frames=[2, last],
             keys=[{"frame": 2, "scale": 3.1, "alpha": 0, "rotation": 0},
                   {"frame": 7, "scale": 2.5, "alpha": 1, "ease": "out"},
                   {"frame": 9, "rotation": 0},
                   {"frame": 22, "rotation": -300, "ease": "out"}]),
        pic(nut, x=350, y=250, frames=[7, last]),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb1": thumb(), "L12Inner1": inner()}
