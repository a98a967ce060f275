"""View 1, the great dial wall: the backdrop and the places of its spots and its pickup."""
import math

from artkit.palette import TOWER as P
from artkit.svg import circle, gear_path, group, line, path, picture, poly, rect, shadow
from artkit.symbols import clip, inst, pic

from ..walls import boards, shade, stones, vignette

VIEW = 1
FLOOR = 372
DIAL = (350, 168, 112)
# The dial's two hands seen from behind: where each ends, in dial radii from the arbor, and its
# width. The rose medallion below copies them.
HANDS = ((0.42, -0.5, 11), (-0.8, -0.15, 7))


def dial(cx, cy, r):
    """The clock face from behind: amber glass in twelve panes, the numerals' backs as dark
    blocks, the hands' silhouettes, the copper rim and the arbor's gear in front."""
    parts = [circle(cx, cy, r + 44, fill=P.amber, opacity=0.1),
             circle(cx, cy, r + 14, fill=P.copper, stroke=P.ink, sw=4),
             circle(cx, cy, r + 4, fill=P.copper_dk, stroke=P.ink),
             circle(cx, cy, r, fill=P.amber_lt)]
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 90), math.radians(k * 30 - 60)
        if k % 2:
            parts.append(path(f"M{cx},{cy} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} "
                              f"A{r},{r} 0 0,1 {cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f} Z",
                              fill=P.amber, opacity=0.5))
    parts += [circle(cx, cy, r * 0.58, fill=P.amber, opacity=0.3),
              [line(cx, cy, cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), stroke=P.copper_dk, sw=4)
               for a in range(0, 360, 30)],
              circle(cx, cy, r * 0.58, stroke=P.copper_dk, sw=4)]
    for a in range(0, 360, 30):
        t = f' transform="rotate({a},{cx},{cy})"'
        parts.append(rect(cx - 5, cy - r + 6, 10, 22, r=2, fill=P.iron_dk, opacity=0.75).replace("/>", t + "/>"))
    parts += [[line(cx, cy, cx + r * hx, cy + r * hy, stroke=P.iron_dk, sw=w) for hx, hy, w in HANDS],
              path(gear_path(cx, cy, 30, 23, 14), fill=P.brass, stroke=P.ink),
              circle(cx, cy, 15, fill=P.copper, stroke=P.ink), circle(cx, cy, 6, fill=P.iron_dk),
              circle(cx, cy, r, stroke=P.ink, sw=4),
              # glints on the glass
              path(f"M{cx - r * 0.7},{cy - r * 0.35} Q{cx - r * 0.55},{cy - r * 0.7} {cx - r * 0.2},{cy - r * 0.82}",
                   stroke="#ffffff", sw=5, opacity=0.35)]
    return parts


def shelf_and_bracket():
    return [
        # the bell's iron bracket (the bell itself is spot 5)
        rect(60, 90, 12, 64, r=2, fill=P.iron, stroke=P.ink, sw=2.5),
        path("M66,104 L150,104 L150,110 L66,110 Z", fill=P.iron, stroke=P.ink, sw=2.5),
        path("M72,150 Q84,116 118,110", stroke=P.ink, sw=5), path("M72,150 Q84,116 118,110", stroke=P.iron_lt, sw=2),
        circle(128, 112, 3.5, fill=P.iron_lt, stroke=P.ink, sw=1.5),
        [circle(66, y, 2.2, fill=P.iron_lt) for y in (98, 146)],
        # the shelf of the moon box (spot 4)
        shadow(575, 182, 80, 6, 0.25),
        rect(498, 170, 156, 12, r=2, fill=P.oak_lt, stroke=P.oak_dk),
        [path(f"M{x},182 L{x},204 L{x + (14 if x < 575 else -14)},182", fill=P.oak, stroke=P.oak_dk, sw=2.5) for x in (512, 640)],
        # the stool under the lantern (spot 3)
        shadow(135, 378, 54, 7, 0.35),
        [line(135, 326, x, 376, stroke=P.oak_dk, sw=8) for x in (100, 170)],
        [line(135, 326, x, 376, stroke=P.oak, sw=4) for x in (100, 170)],
        line(135, 326, 135, 372, stroke=P.oak_dk, sw=7),
        rect(92, 318, 86, 12, r=5, fill=P.oak_lt, stroke=P.oak_dk),
        # the medallion's stone frame (the mosaic is spot 6)
        poly([(350 + 46 * math.cos(math.radians(a)), 330 + 46 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
             fill=P.stone_dk, stroke=P.ink),
    ]


def backdrop():
    defs = [shade("v1S"), vignette("v1V")]
    lx, ly, r = DIAL
    parts = [stones(0, 0, 800, FLOOR, course=42, block=124, seed=3),
             rect(0, 0, 800, FLOOR, fill="url(#v1S)"),
             boards(FLOOR, 480, vanish=350, n=10, seed=1),
             rect(0, FLOOR - 6, 800, 10, fill=P.stone_dk, stroke=P.iron_dk, sw=2.5),
             # the day through the dial, lying on the floor
             poly([(lx - 70, FLOOR), (lx + 70, FLOOR), (lx + 170, 480), (lx - 170, 480)], fill=P.amber_lt, opacity=0.16),
             dial(lx, ly, r),
             shelf_and_bracket(),
             rect(0, 0, 800, 480, fill="url(#v1V)")]
    return picture("level4/view1/room.svg", (0, 0, 800, 480), parts, defs)


def build(art):
    return {art.c.view(VIEW): clip([pic(backdrop(), mouse=False), art.spots(VIEW),
                                    inst(art.c.item(2), name="obj2_0", x=476, y=400, scale=0.95)])}
