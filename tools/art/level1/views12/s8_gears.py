"""Spot 8: a brass panel of meshing gears with one cog missing; a toothed rack on its right edge
is tied to the iron shutter over the niche beside it (spot 12). The brass cog (item 27) goes on
the bare axle, the train turns, the rack climbs, the shutter lifts and the zoom closes."""
import math

from artkit.contract import thumb_clip
from artkit.palette import FOUNTAIN_WALLS as P
from artkit.svg import circle, gear_path, group, path, picture, rect, shadow
from artkit.symbols import area, at_stage, clip, inst, pic

from .closeups import brick_wall
from .walls import rivet


SPOT = 8
POS = (380, 214)
NICHE = (494, 214)                       # spot 12's centre: the shutter covers it
CENTRE = (350, 240)                      # the panel's centre in the close-up
THUMB_S = 0.25                           # the panel on the view is the close-up's a quarter size
GAP = (350, 210, 56)                     # the missing cog: centre and pitch radius
G1 = (224, 272, 84)
G3 = (430, 270, 44)
G4 = (471, 208, 30)
RACK_X = 500
TURN = -123                              # the cog's turn while the rack climbs
CLIMB = 120


def gear(p, teeth, sw, fill=P.brass, hub=True):
    parts = [path(gear_path(0, 0, p + 7, p - 7, teeth), fill=fill, stroke=P.ink, sw=sw),
             circle(0, 0, p - 18, stroke=P.brass_dk, sw=sw * 0.8)]
    if hub:
        for k in range(4 if p > 40 else 3):
            a = math.radians(k * (90 if p > 40 else 120) + 45)
            parts.append(circle((p - 34) * 0.55 * math.cos(a) * (1 if p > 40 else 0.9),
                                (p - 34) * 0.55 * math.sin(a) * (1 if p > 40 else 0.9), max(4, p * 0.13),
                                fill="#b08a2a", stroke=P.brass_dk, sw=sw * 0.6))
        parts += [circle(0, 0, max(8, p * 0.2), fill=P.brass_lt, stroke=P.ink, sw=sw * 0.8), circle(0, 0, 3.5, fill=P.ink)]
    return parts


def teeth_of(p):
    return max(8, round(p / 5))


def rack(sw, length=300):
    parts = [rect(RACK_X, 0, 22, length, r=3, fill=P.brass_dk, stroke=P.ink, sw=sw)]
    for y in range(6, int(length), 12):
        parts.append(rect(RACK_X - 7, y, 8, 7, r=1.5, fill=P.brass_dk, stroke=P.ink, sw=sw * 0.6))
    return parts


def panel(sw):
    """The panel, its gears' fixed parts and the cog-shaped gap (close-up coordinates)."""
    gx, gy, gp = GAP
    parts = [rect(118, 88, 480, 320, r=26, fill="#1b120a", opacity=0.25),
             rect(110, 80, 480, 320, r=26, fill="#b8912f", stroke=P.ink, sw=sw),
             rect(126, 96, 448, 288, r=18, stroke=P.brass_dk, sw=sw * 0.8),
             [rivet(x, y, 7) for x in (132, 568) for y in (102, 378)],
             path("M140,110 Q260,96 380,104", stroke="#f3d98a", sw=sw * 2, opacity=0.6),
             rect(RACK_X - 10, 90, 44, 300, r=6, fill="#6b5216", stroke=P.ink, sw=sw * 0.8),
             path(gear_path(gx, gy, gp + 7, gp - 7, teeth_of(gp)), fill="#6b5216", stroke="#4a3a10", sw=sw * 0.6,
                  opacity=0.8),
             circle(gx, gy, 14, fill=P.brass_lt, stroke=P.ink, sw=sw * 0.8),
             rect(gx - 4, gy - 20, 8, 12, fill=P.ink)]
    return parts


def moving(sw):
    """The gears that turn (but the cog), each about its own centre: (parts, x, y, turn). Meshing
    gears turn opposite ways, by the cog's turn times the ratio of the pitch radii."""
    p2 = GAP[2]
    return [(gear(p, teeth_of(p), sw), x, y, sign * TURN * p2 / p) for (x, y, p), sign in ((G1, -1), (G3, -1), (G4, 1))]


def thumb():
    sw = 8
    s = THUMB_S
    cx, cy = CENTRE
    place = f"translate({POS[0]},{POS[1]}) scale({s}) translate({-cx},{-cy})"
    gears = [group(parts, transform=f"{place} translate({x},{y})") for parts, x, y, _ in moving(sw)]
    box = (POS[0] - 62, POS[1] - 42, 124, 86)
    base = [shadow(POS[0] + 4, POS[1] + 44, 56, 5, 0.25), group(panel(sw), transform=place), gears]
    a1 = picture("level1/view2/s8_thumb_a1.svg", box, [base, group(rack(sw), transform=f"{place} translate(0,96)")])
    a2 = picture("level1/view2/s8_thumb_a2.svg", box, [base, group(rack(sw, 300 - CLIMB), transform=f"{place} translate(0,96)")])
    nx, ny = NICHE
    shutter = picture("level1/view2/s8_shutter.svg", (POS[0] + 58, ny - 48, nx + 44 - POS[0] - 58, 96),
                      [rect(POS[0] + 58, ny - 40, nx - 40 - POS[0] - 56, 6, r=2, fill=P.iron, stroke=P.ink, sw=2),
                       rect(nx - 40, ny - 46, 80, 92, r=4, fill=P.iron, stroke=P.ink, sw=2.5),
                       [path(f"M{nx - 34},{y} L{nx + 34},{y}", stroke=P.iron_dk, sw=2.5) for y in range(ny - 34, ny + 44, 12)],
                       [circle(x, y, 2.2, fill="#8fb8b0") for x in (nx - 33, nx + 33) for y in (ny - 40, ny + 39)]])
    slot = picture("level1/view2/s8_shutter_up.svg", (nx - 42, ny - 52, 84, 10),
                   [rect(nx - 40, ny - 50, 80, 6, r=2, fill=P.iron_dk, stroke=P.ink, sw=2)])
    gx, gy, _ = GAP
    return thumb_clip(POS, a1, a2,
                      pic(shutter, frames=[1, 1], mouse=False, **at_stage(POS)),
                      pic(slot, frames=[2, 2], mouse=False, **at_stage(POS)),
                      inst("Item12_27", x=(gx - cx) * s, y=(gy - cy) * s, scale=0.52, frames=[2, 2]))


def inner():
    defs, back = brick_wall(430, seed=7)
    sw = 3
    bg = picture("level1/view2/s8_inner_bg.svg", (0, 0, 800, 480), [back, panel(sw)], defs)
    rack_pic = picture("level1/view2/s8_rack.svg", (RACK_X - 10, -4, 36, 308), rack(sw))
    start, spin, last = 6, 22, 24
    children = [pic(bg),
                pic(rack_pic, y=96, mask=[RACK_X - 12, 92, 40, 296],
                    keys=[{"frame": start, "y": 96}, {"frame": spin, "y": 96 - CLIMB, "ease": "out"}])]
    for i, (parts, x, y, turn) in enumerate(moving(sw)):
        p = picture(f"level1/view2/s8_gear{i + 1}.svg", (-100, -100, 200, 200), parts)
        children.append(pic(p, x=x, y=y, keys=[{"frame": start, "rotation": 0},
                                               {"frame": spin, "rotation": round(turn, 1), "ease": "out"}]))
    gx, gy, gp = GAP
    children += [
        inst("Item12_27", x=gx, y=gy, frames=[2, last],
             keys=[{"frame": 2, "scale": 2.7, "alpha": 0, "rotation": 0},
                   {"frame": 5, "scale": 2.1, "alpha": 1, "ease": "out"},
                   {"frame": start, "rotation": 0},
                   {"frame": spin, "rotation": TURN, "ease": "out"}]),
        area((gx - 66, gy - 66, 132, 132), name="hitMc", frames="a1")]
    return clip(children, frames=last, labels={"a1": 1, "a2": 2, "a3": last})


def build(art):
    return {"L12Thumb8": thumb(), "L12Inner8": inner()}
