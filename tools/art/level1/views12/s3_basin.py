"""Spot 3 and the water: the fountain basin, dry and full of dead leaves until the water runs
(`watermc`: the lion mask starts to spout, the basin fills); then its rippling water, tapped, calms
and shows the mosaic's three arrow tiles, the clue of lock 27 (NW, E, SW)."""
import math

from artkit.palette import CONSERVATORY_LOCKS, FOUNTAIN_WALLS as P
from artkit.svg import circle, ellipse, path, picture, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from ..views45.spot27 import wind_rose
from .walls import glint, leaf_litter


SPOT = 3
POS = (350, 330)
RIM = (350, 312, 112, 22)             # the basin's rim on the view: centre, radii
SPOUT = (350, 212)
CLUE_LOCK = "27"  # the basin's mosaic shows this lock's answer
CLUE_X = [230, 350, 470]  # where each of its glyphs lies in the close-up
CLUE_Y = 250
BADGE_Y = 150  # the lock's badge above the middle tile
TILE_FACE = "#264653"
RIPPLE_ALPHA = 0.6  # the rippling water is clear enough to see the mosaic below


def basin(wet):
    cx, cy, rx, ry = RIM
    inside = P.teal if wet else "#cdbf9f"
    parts = [shadow(cx, 390, 92, 9, 0.28),
             path(f"M{cx - 44},372 L{cx + 44},372 L{cx + 54},388 L{cx - 54},388 Z", fill=P.stone, stroke=P.ink, sw=2.5),
             path(f"M{cx - rx + 2},{cy} Q{cx - rx + 14},{cy + 62} {cx},{cy + 64} Q{cx + rx - 14},{cy + 62} {cx + rx - 2},{cy} Z",
                  fill=P.stone, stroke=P.ink),
             path(f"M{cx - rx + 12},{cy + 22} Q{cx},{cy + 50} {cx + rx - 12},{cy + 22}", stroke=P.teal, sw=7),
             path(f"M{cx - rx + 12},{cy + 22} Q{cx},{cy + 50} {cx + rx - 12},{cy + 22}", stroke=P.cream, sw=2,
                  opacity=0.8),
             path(f"M{cx - 80},{cy + 30} Q{cx - 60},{cy + 52} {cx - 20},{cy + 58}", stroke="#ffffff", sw=4, opacity=0.35),
             ellipse(cx, cy, rx, ry, fill="#f3ebd9", stroke=P.ink),
             ellipse(cx, cy + 1, rx - 12, ry - 6, fill=inside, stroke=P.stone_dk, sw=2.5)]
    if wet:  # the mosaic shows through the water: its star and the three framed tiles
        col = CONSERVATORY_LOCKS[CLUE_LOCK].tones("lock")[0]
        parts += [ellipse(cx, cy + 1, 30, 6, fill=P.terra, opacity=0.45),
                  [rect(cx + dx - 6, cy - 3, 12, 8, r=2, fill=col, stroke=TILE_FACE, sw=1.5, opacity=0.8) for dx in (-34, 0, 34)]]
    if not wet:
        parts += [path(f"M{cx - 60},{cy + 4} l14,3 l8,-4 l12,5", stroke="#9e8e6c", sw=2),
                  path(f"M{cx + 20},{cy - 4} l10,4 l12,-2", stroke="#9e8e6c", sw=2),
                  leaf_litter(cx, cy + 2, 70, 9, 3)]
    return parts


def thumb():
    cx, cy, rx, ry = RIM
    box = (cx - rx - 4, cy - ry - 4, 2 * rx + 8, 394 - (cy - ry - 4))
    dry = picture("level1/view1/s3_thumb_a1.svg", box, basin(False))
    wet = picture("level1/view1/s3_thumb_a2.svg", box, basin(True))
    return clip([pic(dry, frames=[1, 1], **at_stage(POS)), pic(wet, frames=[2, 2], **at_stage(POS))],
                frames=2, labels={"a1": 1, "a2": 2})


# ---------------------------------------------------------------- the water on the view


def water():
    cx, cy, rx, ry = RIM
    stream = picture("level1/view1/water_stream.svg", (-12, -2, 24, 106),
                     [path("M-5,0 Q-6,50 -8,102 L8,102 Q6,50 5,0 Z", fill=P.water, stroke="#4fb3b8", sw=2),
                      path("M-1,6 Q-2,50 -3,96", stroke=P.water_lt, sw=2.5)])
    shimmer = picture("level1/view1/water_shimmer.svg", (-10, -2, 20, 104),
                      [path(f"M0,{y} l0,8", stroke="#ffffff", sw=2.5, opacity=0.8) for y in (10, 38, 66)])
    surface = picture("level1/view1/water_surface.svg", (-rx, -ry, 2 * rx, 2 * ry),
                      [ellipse(0, 0, rx - 13, ry - 7, fill=P.water, stroke="#4fb3b8", sw=2),
                       path(f"M{-rx * 0.6},-2 Q{-rx * 0.35},-8 {-rx * 0.1},-3", stroke=P.water_lt, sw=3),
                       path(f"M{rx * 0.2},5 Q{rx * 0.4},0 {rx * 0.62},4", stroke=P.water_lt, sw=3)])
    splash = picture("level1/view1/water_splash.svg", (-26, -16, 52, 22),
                     [path("M-16,2 Q-14,-8 -8,-12", stroke=P.water_lt, sw=3), path("M16,2 Q14,-8 8,-12", stroke=P.water_lt, sw=3),
                      ellipse(0, 2, 16, 4, stroke="#ffffff", sw=2.5, opacity=0.8),
                      circle(-20, -10, 2.5, fill="#ffffff"), circle(19, -8, 2.5, fill="#ffffff")])
    ring = picture("level1/view1/water_ring.svg", (-60, -12, 120, 24), [ellipse(0, 0, 56, 9, stroke="#ffffff", sw=2.5, opacity=0.7)])
    sx, sy = SPOUT
    run = clip([pic(shimmer, x=sx, y=sy, frames=[1, 8]),
                pic(shimmer, x=sx, y=sy + 14, frames=[9, 16]),
                pic(shimmer, x=sx, y=sy + 28, frames=[17, 24]),
                pic(ring, x=cx, y=cy + 2, keys=[{"frame": 1, "scale": 0.3, "alpha": 1},
                                                 {"frame": 24, "scale": 1.1, "alpha": 0}]),
                pic(ring, x=cx, y=cy + 2, keys=[{"frame": 1, "scale": 0.7, "alpha": 0.5},
                                                 {"frame": 12, "scale": 1.1, "alpha": 0},
                                                 {"frame": 13, "scale": 0.3, "alpha": 1, "ease": "hold"},
                                                 {"frame": 24, "scale": 0.7, "alpha": 0.5}])],
               frames=24, loop=True, autoplay=True, mouse=False)
    last = 22
    prop = clip([
        pic(surface, x=cx, y=cy + 1, frames=[3, last],
            keys=[{"frame": 3, "scale": 0.25, "alpha": 0.3, "y": cy + 10},
                  {"frame": last, "scale": 1, "alpha": 1, "y": cy + 1, "ease": "out"}]),
        pic(stream, x=sx, y=sy, frames=[2, last], keys=[{"frame": 2, "scaleY": 0.05}, {"frame": 7, "scaleY": 1, "ease": "in"}]),
        pic(splash, x=cx, y=cy + 4, frames=[7, last], keys=[{"frame": 7, "alpha": 0, "scale": 0.4},
                                                             {"frame": 10, "alpha": 1, "scale": 1}]),
        inst("L12WaterRun", frames=[last, last]),
    ], frames=last, labels={"a1": 1, "a2": 2, "a3": last})
    return {"L12Water": prop, "L12WaterRun": run}


# ---------------------------------------------------------------- the close-up


def mosaic():
    """The basin floor: tesserae in rings round an eight-pointed compass star, a terracotta ring,
    and the frames of the three clue tiles."""
    tiles = [rect(c * 160 - 60, r * 160 - 30, 160, 160, fill=P.cream if (r + c) % 2 else "#e6b58f", stroke="#c99a77", sw=4)
             for r in range(4) for c in range(6)]
    parts = [tiles, ellipse(362, 270, 396, 244, fill=P.ink, opacity=0.18), ellipse(350, 250, 330, 196, fill="#8fbfb4")]
    bands = [P.cream, P.teal, P.cream, P.teal_dk]
    for j, y in enumerate(range(58, 446, 14)):
        for x in range(14 + (j % 2) * 7, 690, 14):
            u, v = (x + 6 - 350) / 1.68, y + 6 - 250
            if (u / 196) ** 2 + (v / 196) ** 2 > 0.97:
                continue
            d = math.hypot(u, v)
            t = math.atan2(v, u)
            star = 112 + 84 * abs(math.cos(4 * t)) ** 8
            if d < 112:
                col = "#e9dfc8"
            elif d < star:
                col = P.terra if d < star - 14 else "#e39a6d"
            else:
                col = bands[int((d - 100) / 20) % 4]
            parts.append(rect(x, y, 12, 12, r=2, fill=col))
    parts += [ellipse(350, 250, 236, 104, stroke=P.terra, sw=10), ellipse(350, 250, 236, 104, stroke="#8e3f22", sw=2)]
    # the clue tiles framed in their lock's colour, under the badge of that lock (the wind rose on
    # the arrows box of spot 27), so the arrows are read as that box's code
    col, light, dark = CONSERVATORY_LOCKS[CLUE_LOCK].tones("lock")
    for x in CLUE_X:
        parts += [rect(x - 52, CLUE_Y - 50, 104, 104, r=10, fill="#1b120a", opacity=0.25),
                  rect(x - 50, CLUE_Y - 50, 100, 100, r=10, fill=col, stroke=dark),
                  rect(x - 40, CLUE_Y - 40, 80, 80, r=6, fill=TILE_FACE, stroke=dark, sw=2.5)]
    parts += [circle(350, BADGE_Y, 30, fill=TILE_FACE, stroke=dark, sw=3), wind_rose(350, BADGE_Y - 4, 1.15)]
    return parts


def rim():
    """The floor round the basin, seen from above, and the basin's stone rim (an even-odd ring)."""
    ring = ("M-40,250 A390,240 0 1,0 740,250 A390,240 0 1,0 -40,250 Z "
            "M20,250 A330,196 0 1,0 680,250 A330,196 0 1,0 20,250 Z")
    return [f'<path d="{ring}" fill="{P.stone}" fill-rule="evenodd" stroke="{P.ink}" stroke-width="4"/>',
            ellipse(350, 250, 338, 202, stroke=P.stone_dk, sw=10),
            ellipse(350, 250, 330, 196, stroke=P.ink, sw=4),
            path("M0,170 Q120,40 330,18", stroke="#ffffff", sw=8, opacity=0.45),
            path("M700,330 Q680,440 520,478", stroke=P.stone_dk, sw=6, opacity=0.6),
            [ellipse(x, y, 18, 7, fill="#6aa36f", opacity=0.8) for x, y in ((60, 380), (84, 394), (640, 60), (664, 70))]]


def ripples(strength):
    """Rippling water: rings of lighter and darker water hide the mosaic below."""
    parts = [ellipse(350, 250, 330, 196, fill="#5cb6b9", opacity=strength)]
    for i in range(8):
        rx, ry = 318 - i * 40, 188 - i * 23.5
        parts.append(ellipse(350, 252, rx, ry, fill="#78cfd2" if i % 2 == 0 else "#5cb6b9", opacity=strength))
        parts.append(path(f"M{350 - rx * 0.9},{252 - ry * 0.35} A{rx},{ry} 0 0,1 {350 - rx * 0.2},{252 - ry * 0.98}",
                          stroke="#ffffff", sw=4 if i % 2 else 6, opacity=0.55 * strength))
    parts += [path("M120,170 Q220,120 330,140", stroke="#ffffff", sw=10, opacity=0.4),
              path("M410,344 Q500,364 590,318", stroke="#ffffff", sw=8, opacity=0.35),
              [circle(x, y, 4, fill="#ffffff", opacity=0.8) for x, y in ((350, 252), (330, 240), (372, 262))]]
    return parts


def inner(art):
    calm_layer = picture("level1/view1/s3_ripples.svg", (0, 0, 800, 480), ripples(1))
    calm_top = picture("level1/view1/s3_water_calm.svg", (0, 0, 800, 480),
                       [ellipse(350, 250, 330, 196, fill=P.water, opacity=0.28),
                        path("M110,190 Q200,150 300,160", stroke="#ffffff", sw=6, opacity=0.45),
                        path("M470,350 Q540,356 600,330", stroke="#ffffff", sw=5, opacity=0.4),
                        [glint(x, y, 9) for x, y in ((160, 176), (560, 338), (420, 120))],
                        leaf_litter(610, 200, 40, 3, 5), leaf_litter(120, 330, 40, 3, 8)])
    floor_pic = picture("level1/view1/s3_mosaic.svg", (0, 0, 800, 480), mosaic())
    rim_pic = picture("level1/view1/s3_rim.svg", (0, 0, 800, 480), rim())
    calming = clip([pic(calm_layer, keys=[{"frame": 1, "alpha": RIPPLE_ALPHA}, {"frame": 16, "alpha": 0, "ease": "in"}])],
                   frames=16, autoplay=True, mouse=False)
    answer = art.lock(CLUE_LOCK).answer
    # the arrows are read only once the water is calm (that is when the clue counts); under the
    # ripples the mosaic and its three framed tiles show through, so the basin asks to be looked into
    glyphs = [inst(f"L12Glyph{CLUE_LOCK}_{g}", x=x, y=CLUE_Y, scale=1.6, frames="a2") for g, x in zip(answer, CLUE_X)]
    return {"L12Inner3": clip([
        pic(floor_pic), *glyphs, pic(calm_top, mouse=False),
        pic(calm_layer, frames="a1", alpha=RIPPLE_ALPHA, mouse=False),
        inst("L12BasinCalm", frames="a2", mouse=False),
        pic(rim_pic),
        area((180, 130, 340, 230), name="ClickMc", frames="a1"),
    ], frames=2, labels={"a1": 1, "a2": 2}), "L12BasinCalm": calming}


def build(art):
    return {"L12Thumb3": thumb(), **inner(art), **water()}
