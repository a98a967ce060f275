"""Spot 8: the ship's clock on its plaque, stopped, its pendulum missing. The pendulum (item 7)
goes on its hook and swings; the zoom closes, and in the room the clock strikes: its hands spin
round and the panel under it slides down into the wainscot, baring the hidden hatch (spot 10).
The thumbnail is the striking clock itself (labels a1 still, a2 striking, a3 struck)."""
import math

from artkit.svg import circle, ellipse, group, line, path, picture, poly, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from ..kit import INK, P, close_wall, dashed, glow, screw

SPOT = 8
POS = (350, 148)
PANEL = (300, 228, 100, 76)   # the wall panel over the hatch (stage coordinates)
STRIKE = 24                   # frames of the strike: 0.8 s


def face(cx, cy, r, sw=3):
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        r0 = r * (0.74 if i % 3 == 0 else 0.8)
        ticks.append(line(cx + r0 * math.sin(a), cy - r0 * math.cos(a), cx + r * 0.88 * math.sin(a),
                          cy - r * 0.88 * math.cos(a), stroke=INK, sw=sw if i % 3 == 0 else sw * 0.6))
    return [circle(cx, cy, r + r * 0.16, fill=P.brass, stroke=INK, sw=sw),
            circle(cx, cy, r, fill=P.cream, stroke=P.brass_dk, sw=sw * 0.8), ticks,
            path(f"M{cx - r * 0.6},{cy - r * 0.55} Q{cx - r * 0.2},{cy - r * 0.85} {cx + r * 0.2},{cy - r * 0.8}",
                 stroke="#ffffff", sw=sw, opacity=0.6)]


def plaque(cx, cy, s):
    """The clock's mahogany plaque with the pendulum case below the face."""
    return [shadow(cx + 4 * s, cy + 70 * s, 46 * s, 8 * s, 0.3),
            rect(cx - 52 * s, cy - 56 * s, 104 * s, 150 * s, r=14 * s, fill=P.red_dk, stroke=INK, sw=3),
            rect(cx - 44 * s, cy - 48 * s, 88 * s, 134 * s, r=10 * s, fill=P.red, stroke=P.red_dk, sw=2),
            rect(cx - 20 * s, cy + 40 * s, 40 * s, 44 * s, r=6 * s, fill="#4a1a1a", stroke=INK, sw=2),
            circle(cx, cy + 42 * s, 3 * s, fill=P.brass_dk)]


def hand(length, width, colour=INK):
    return poly([(-width, 0), (0, -length), (width, 0), (0, length * 0.18)], fill=colour, stroke=INK, sw=1)


def thumb_pictures():
    x, y = POS
    s = 0.52
    body = picture("level2/view2/s8_thumb.svg", (x - 32, y - 34, 66, 88), [plaque(x, y, s), face(x, y - 4, 22, 2)])
    px, py, pw, ph = PANEL
    panel = picture("level2/view2/s8_panel.svg", (px - 2, py - 2, pw + 4, ph + 4),
                    [rect(px, py, pw, ph, r=4, fill="#253b66", stroke=INK, sw=2.5),
                     rect(px + 8, py + 8, pw - 16, ph - 16, r=4, stroke=P.navy_ln, sw=3),
                     line(px + 10, py + 11, px + pw - 20, py + 11, stroke=P.navy_lt, sw=1.5, opacity=0.6)])
    minute = picture("level2/view2/s8_minute.svg", (-4, -18, 8, 22), hand(16, 2.2))
    hour = picture("level2/view2/s8_hour.svg", (-4, -13, 8, 16), hand(11, 2.6))
    bob = picture("level2/view2/s8_bob_small.svg", (-6, -2, 12, 26), [line(0, 0, 0, 16, stroke=P.brass_dk, sw=2),
                                                                       circle(0, 18, 5, fill=P.brass, stroke=INK, sw=1.5)])
    return body, panel, minute, hour, bob


def thumb(art):
    x, y = POS
    body, panel, minute, hour, bob = thumb_pictures()
    last = STRIKE
    cx, cy = 0, -4   # the face's centre in the thumbnail
    return clip([
        pic(body, **at_stage(POS)),
        # the pendulum swings once it hangs (from the strike on)
        pic(bob, x=0, y=20, frames=[2, last], mouse=False,
            keys=[{"frame": 2, "rotation": -14}, {"frame": 8, "rotation": 14}, {"frame": 14, "rotation": -14},
                  {"frame": 20, "rotation": 14}, {"frame": last, "rotation": 0}]),
        pic(hour, x=cx, y=cy, mouse=False, keys=[{"frame": 1, "rotation": 300}, {"frame": 2, "rotation": 300},
                                                {"frame": last, "rotation": 360, "ease": "out"}]),
        pic(minute, x=cx, y=cy, mouse=False, keys=[{"frame": 1, "rotation": 50}, {"frame": 2, "rotation": 50},
                                                  {"frame": last - 4, "rotation": 720, "ease": "out"}]),
        pic(panel, x=-x, y=-y, frames=[1, last - 1], mouse=False,
            keys=[{"frame": 1, "y": -y}, {"frame": 8, "y": -y}, {"frame": last - 1, "y": -y + 92, "alpha": 0, "ease": "in"}]),
        inst(f"L{art.tag}ClockChime", x=0, y=-40, frames=[6, last - 2], mouse=False),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def chime(art):
    """The strike: brass rings that spread from the clock."""
    ring = picture("level2/view2/s8_ring.svg", (-30, -30, 60, 60), [circle(0, 0, 26, stroke=P.glow, sw=3)])
    return {f"L{art.tag}ClockChime": clip([pic(ring, keys=[{"frame": 1, "scale": 0.4, "alpha": 1},
                                                           {"frame": 10, "scale": 1.4, "alpha": 0}]),
                                           pic(ring, frames=[6, 16], keys=[{"frame": 6, "scale": 0.4, "alpha": 1},
                                                                          {"frame": 16, "scale": 1.4, "alpha": 0}])],
                                          frames=16, autoplay=True, mouse=False)}


def inner(art):
    defs, back = close_wall(420, "s8w", seed=30)
    cx, cy = 350, 142
    hook = (350, 236)
    bg = picture("level2/view2/s8_inner_bg.svg", (0, 0, 800, 480),
                 [back, shadow(360, 420, 160, 14, 0.3),
                  rect(218, 40, 264, 340, r=30, fill=P.red_dk, stroke=INK, sw=3),
                  rect(234, 56, 232, 308, r=22, fill=P.red, stroke=P.red_dk, sw=3),
                  face(cx, cy, 70, 3),
                  rect(290, 222, 120, 144, r=14, fill="#4a1a1a", stroke=INK, sw=3),
                  path("M300,236 L300,352", stroke="#6b2a2a", sw=4),
                  circle(hook[0], hook[1], 7, fill=P.brass, stroke=INK, sw=2.5),
                  [screw(x, y, 6) for x in (246, 454) for y in (70, 350)]], defs)
    hint = picture("level2/view2/s8_hint.svg", (300, hook[1] - 10, 100, 140),
                   [dashed(f"M{hook[0]},{hook[1]} L{hook[0]},{hook[1] + 70}", colour=P.cream),
                    dashed(f"M350,{hook[1] + 96} m-24,0 a24,24 0 1,0 48,0 a24,24 0 1,0 -48,0", colour=P.cream)])
    minute = picture("level2/view2/s8_minute_big.svg", (-9, -66, 18, 80), hand(60, 6))
    hour = picture("level2/view2/s8_hour_big.svg", (-10, -46, 20, 58), hand(42, 7))
    hub = picture("level2/view2/s8_hub.svg", (-10, -10, 20, 20), [circle(0, 0, 7, fill=P.brass, stroke=INK, sw=2.5)])
    last = 22
    hanging = picture("level2/view2/s8_pendulum.svg", (-30, -10, 60, 130),
                      [line(0, 0, 0, 84, stroke=INK, sw=9), line(0, 0, 0, 84, stroke=P.brass_dk, sw=5),
                       circle(0, 0, 8, fill=P.brass, stroke=INK, sw=2.5),
                       circle(0, 96, 24, fill=P.brass, stroke=INK, sw=3), circle(0, 96, 15, fill=P.brass_lt, stroke=P.brass_dk, sw=2),
                       path("M-13,86 Q-8,78 0,78", stroke="#ffffff", sw=3, opacity=0.8)])
    swing = {"frames": 30, "loop": True, "autoplay": True, "mouse": False, "children": [
        {"picture": hanging, "x": 0, "y": 0,
         "keys": [{"frame": 1, "rotation": -10, "ease": "out"}, {"frame": 15, "rotation": 10, "ease": "in"},
                  {"frame": 16, "rotation": 10, "ease": "out"}, {"frame": 30, "rotation": -10}]}]}
    return {art.c.inner(SPOT): clip([
        pic(bg),
        pic(hint, frames="a1", mouse=False),
        pic(hour, x=cx, y=cy, keys=[{"frame": 1, "rotation": 300}]),
        pic(minute, x=cx, y=cy, keys=[{"frame": 1, "rotation": 50}, {"frame": 8, "rotation": 50},
                                      {"frame": last, "rotation": 110, "ease": "out"}]),
        pic(hub, x=cx, y=cy),
        area((hook[0] - 60, hook[1] - 16, 120, 136), name="hitMc", frames="a1"),
        inst(art.c.item(7), x=hook[0] + 10, y=hook[1] + 50, scale=2.4, frames=[2, 9], mouse=False,
             keys=[{"frame": 2, "x": hook[0] + 120, "y": hook[1] + 60, "alpha": 0},
                   {"frame": 8, "x": hook[0] + 6, "y": hook[1] + 52, "alpha": 1, "ease": "out"}]),
        inst(f"L{art.tag}PendulumSwing", x=hook[0], y=hook[1], frames=[10, last], mouse=False),
        pic(picture("level2/view2/s8_tick.svg", (-40, -40, 80, 80), glow(0, 0, 36, 0.5)), x=cx, y=cy,
            frames=[10, 18], mouse=False, keys=[{"frame": 10, "alpha": 0}, {"frame": 13, "alpha": 1}, {"frame": 18, "alpha": 0}]),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last}), f"L{art.tag}PendulumSwing": swing}


def build(art):
    return {art.c.thumb(SPOT): thumb(art), **chime(art), **inner(art)}
