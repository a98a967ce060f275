"""Level 1, The Conservatory: a glass house with plants, a fountain and a bird.
Palette: deep green, leaf green, light green, teal, terracotta, stone cream, glass."""
from artkit.palette import CONSERVATORY as R
from artkit.palette import STUDIO as S
from artkit.svg import circle, ellipse, group, line, path, poly, rect, shadow

from .room_kit import floor_tiles, room, thumbnail


def frond(x, y, length, angle, fill=R.leaf, width=0.32):
    d = (f"M0,0 Q{length * 0.45},{-length * width} {length},{-length * 0.05} "
         f"Q{length * 0.5},{length * width * 0.6} 0,0 Z")
    vein = f"M2,0 Q{length * 0.5},{-length * 0.08} {length * 0.92},{-length * 0.05}"
    return group([path(d, fill=fill, stroke=R.outline, sw=3), path(vein, stroke=R.outline, sw=2, opacity=0.6)],
                 transform=f"translate({x},{y}) rotate({angle})")


def pot(cx, top, w, h):
    return [shadow(cx, top + h + 2, w * 0.7, 8),
            poly([(cx - w / 2, top), (cx + w / 2, top), (cx + w * 0.38, top + h), (cx - w * 0.38, top + h)],
                 fill=R.terra, stroke=R.terra_dk),
            rect(cx - w / 2 - 6, top - 6, w + 12, 16, r=4, fill="#d97a4f", stroke=R.terra_dk)]


def glass_wall():
    parts = [rect(0, 0, 800, 340, fill=R.glass)]
    # the garden seen through the panes
    parts += [path("M0,260 Q60,200 130,240 Q190,190 260,236 Q340,196 420,238 Q500,190 580,236 "
                   "Q660,196 730,232 Q770,214 800,226 L800,340 L0,340 Z", fill="#b5dfb9"),
              path("M0,300 Q90,262 180,292 Q280,258 380,290 Q480,260 580,292 Q690,262 800,290 L800,340 L0,340 Z",
                   fill="#9fd1a2")]
    for x, w in ((60, 40), (250, 60), (520, 50), (720, 44)):
        parts.append(poly([(x, 330), (x + w / 2, 330 - w * 2.4), (x + w, 330)], fill="#8fc795"))
    # light through the glass
    parts += [poly([(120, 0), (200, 0), (60, 340), (-20, 340)], fill="#ffffff", opacity=0.22),
              poly([(470, 0), (520, 0), (420, 340), (370, 340)], fill="#ffffff", opacity=0.18)]
    # iron frame: panes and the arched roof line
    for x in range(0, 801, 100):
        parts.append(line(x, 0, x, 340, stroke=R.iron, sw=6))
    for y in (120, 230):
        parts.append(line(0, y, 800, y, stroke=R.iron, sw=5))
    parts += [path("M-20,120 Q350,-60 720,120", stroke=R.iron, sw=7),
              [line(350 + dx, 30 if abs(dx) < 100 else 60, 350 + dx * 1.4, 120, stroke=R.iron, sw=4)
               for dx in (-240, -120, 0, 120, 240)]]
    return parts


def fountain(cx, base):
    water = "#9fe0e3"
    return [
        shadow(cx, base + 6, 150, 16, 0.2),
        ellipse(cx, base - 18, 140, 30, fill=R.cream, stroke=S.ink),
        rect(cx - 140, base - 18, 280, 24, fill=R.cream),
        path(f"M{cx - 140},{base - 18} L{cx - 140},{base + 6} Q{cx},{base + 40} {cx + 140},{base + 6} "
             f"L{cx + 140},{base - 18}", fill=R.cream, stroke=S.ink),
        ellipse(cx, base - 20, 124, 22, fill=R.teal, stroke=S.ink),
        path(f"M{cx - 100},{base - 22} Q{cx - 60},{base - 30} {cx - 20},{base - 22}", stroke="#c9f3f0", sw=3),
        path(f"M{cx + 30},{base - 16} Q{cx + 70},{base - 24} {cx + 100},{base - 16}", stroke="#c9f3f0", sw=3),
        # pedestal and upper bowl
        path(f"M{cx - 18},{base - 22} L{cx - 12},{base - 110} L{cx + 12},{base - 110} L{cx + 18},{base - 22} Z",
             fill=R.cream, stroke=S.ink),
        path(f"M{cx - 70},{base - 122} Q{cx},{base - 70} {cx + 70},{base - 122} Z", fill=R.cream, stroke=S.ink),
        ellipse(cx, base - 122, 70, 12, fill=R.teal, stroke=S.ink),
        rect(cx - 8, base - 170, 16, 48, r=4, fill=R.cream, stroke=S.ink),
        circle(cx, base - 176, 12, fill=R.cream, stroke=S.ink),
        # falling water
        [path(f"M{cx + s * 20},{base - 180} Q{cx + s * 60},{base - 200} {cx + s * 70},{base - 126}",
              stroke=water, sw=5) for s in (-1, 1)],
        [path(f"M{cx + s * 66},{base - 120} Q{cx + s * 100},{base - 120} {cx + s * 108},{base - 30}",
              stroke=water, sw=5, opacity=0.9) for s in (-1, 1)],
        [circle(cx + dx, base - 34 + dy, 3, fill="#ffffff", opacity=0.8) for dx, dy in
         ((-108, -4), (-98, 4), (104, -2), (112, 6), (-70, -100), (72, -98))],
    ]


def bird(x, y):
    return group([
        path("M-4,6 L-26,14 L-22,4 Z", fill=R.iron, stroke=S.ink, sw=2.5),
        ellipse(0, 0, 18, 13, fill=R.teal, stroke=S.ink, sw=2.5),
        path("M-8,2 Q2,-8 12,4 Q2,10 -8,2 Z", fill=R.iron, stroke=S.ink, sw=2),
        circle(14, -10, 10, fill=R.teal, stroke=S.ink, sw=2.5),
        path("M4,4 Q10,12 16,4", fill="#f4ead5"),
        poly([(23, -12), (32, -8), (23, -6)], fill="#f08a3c", stroke=S.ink, sw=2),
        circle(17, -12, 2.4, fill=S.ink),
        line(-2, 12, -4, 20, stroke=S.ink, sw=2.5), line(6, 12, 6, 20, stroke=S.ink, sw=2.5),
    ], transform=f"translate({x},{y})")


def hanging_basket(x, y):
    vines = [path(f"M{x + dx},{y + 12} Q{x + dx + 8},{y + 50} {x + dx - 4},{y + 60 + abs(dx) * 2}", stroke=R.deep, sw=3)
             for dx in (-18, -6, 8, 20)]
    leaves = [frond(x + dx, y + 28 + k * 16, 16, 60 + k * 25, R.fresh if k % 2 else R.leaf, 0.45)
              for dx in (-18, 8, 20) for k in range(3)]
    crown = [frond(x + dx, y + 2, 34, a, R.fresh if i % 2 else R.leaf, 0.4)
             for i, (dx, a) in enumerate(((-14, -150), (-6, -115), (4, -80), (12, -40), (0, -100)))]
    return [line(x, 0, x - 22, y, stroke=R.iron, sw=2), line(x, 0, x + 22, y, stroke=R.iron, sw=2),
            vines, leaves, crown, path(f"M{x - 28},{y} L{x + 28},{y} Q{x + 24},{y + 22} {x},{y + 24} Q{x - 24},{y + 22} {x - 28},{y} Z",
                                fill=R.terra, stroke=R.terra_dk)]


def build(art):
    parts = [glass_wall(),
             rect(0, 336, 800, 30, fill=R.terra, stroke=R.terra_dk),
             [line(x, 336, x, 366, stroke=R.terra_dk, sw=2) for x in range(40, 800, 80)],
             floor_tiles(366, 350, 150, [366, 384, 408, 440, 480], [R.cream, "#e6b58f"], stroke="#c99a77")]
    # left palm in a pot
    parts += [[frond(120, 300, 150 + (i % 2) * 30, a, R.leaf if i % 2 else R.deep) for i, a in
               enumerate((-170, -140, -115, -90, -65, -40, -10))],
              pot(120, 300, 86, 80)]
    # right: a leafy monstera
    parts += [[frond(590, 300, 120, a, R.fresh if i % 2 else R.leaf, 0.5) for i, a in
               enumerate((-165, -135, -105, -80, -55, -25))],
              pot(590, 296, 80, 76)]
    parts += [hanging_basket(230, 96), hanging_basket(480, 96)]
    parts += [fountain(350, 388), bird(352, 196)]
    # foreground leaves framing the view
    parts += [frond(-10, 480, 170, -55, R.deep, 0.3), frond(-10, 470, 140, -25, R.leaf, 0.3),
              frond(810, 480, 170, -125, R.deep, 0.3), frond(810, 470, 140, -155, R.leaf, 0.3)]
    room("conservatory", parts)
    thumbnail("conservatory")
