"""Spot 8: five picture tiles in a gilt frame on the wall (the swap puzzle). Tapping a tile and
then its neighbour trades their pictures; arranged as the postcard (page 5) shows, the picture
is whole, the frame's little drawer slides out and a crystal planet (item 4, piece 2) lies in it.
The postcard is used up."""
from artkit.svg import circle, group, picture, rect
from artkit.symbols import area, clip, inst, pic

from ..items.sky_picture import H as PH, W as PW, sky
from ..items.tiles import TILE_W, strip
from ..room import P, closeup_wall, glow, small
from ..spotkit import frames_of

SPOT, POS = 8, (330, 140)
VIEW = 2
S = 0.2
CX, CY = 350, 210      # the picture's centre in the close-up
DRAWER_Y = CY + PH / 2 + 40


def frame_parts(cx, cy):
    return [rect(cx - PW / 2 - 34, cy - PH / 2 - 30, PW + 68, PH + 60, r=10, fill=P.gold_dk, stroke=P.outline),
            rect(cx - PW / 2 - 26, cy - PH / 2 - 22, PW + 52, PH + 44, r=8, fill=P.gold, stroke=P.gold_dk),
            rect(cx - PW / 2 - 6, cy - PH / 2 - 6, PW + 12, PH + 12, r=3, fill="#0e0f24"),
            [circle(x, y, 5, fill=P.gold_lt, stroke=P.gold_dk, sw=1.5)
             for x in (cx - PW / 2 - 16, cx + PW / 2 + 16) for y in (cy - PH / 2 - 12, cy + PH / 2 + 12)]]


def drawer(cx, y, out):
    d = 26 if out else 0
    return [rect(cx - 70, y - 20, 140, 30 + d, r=4, fill=P.wood_dk, stroke=P.outline),
            rect(cx - 60, y - 14 + d, 120, 26, r=4, fill=P.wood, stroke=P.wood_dk),
            circle(cx, y + d, 5, fill=P.gold, stroke=P.gold_dk, sw=1.5)]


def build(art):
    swap = art.scene.swaps["8"]
    defs, wall = closeup_wall(seed=88)
    back = picture("level3/view2/s8_back.svg", (0, 0, 800, 480), [wall, frame_parts(CX, CY), drawer(CX, DRAWER_Y, False)], defs)
    whole = picture("level3/view2/s8_whole.svg", (CX - PW / 2, CY - PH / 2, PW, PH), [group(sky(), transform=f"translate({CX - PW / 2},{CY - PH / 2})")])
    out = picture("level3/view2/s8_drawer_out.svg", (CX - 80, DRAWER_Y - 24, 160, 90), [drawer(CX, DRAWER_Y, True)])
    shine = picture("level3/view2/s8_shine.svg", (CX - PW / 2 - 60, CY - PH / 2 - 60, PW + 120, PH + 120),
                    [glow(CX, CY, PW / 2 + 40, opacity=0.3)])
    labels, last = frames_of([("a1", 1), ("a2", 18), ("a3", 1)])
    a2, a3 = labels["a2"], labels["a3"]
    tiles = [inst(art.c.tile("8"), name=f"m{i}", x=CX - PW / 2 + TILE_W * (i - 0.5), y=CY, frames="a1")
             for i in range(1, swap.tiles + 1)]
    inner = clip([pic(back, mouse=False), tiles,
                  pic(whole, frames=[a2, last], mouse=False),
                  pic(shine, frames=[a2, a2 + 10], mouse=False, keys=[{"frame": a2, "alpha": 0}, {"frame": a2 + 5, "alpha": 1},
                                                                     {"frame": a2 + 10, "alpha": 0}]),
                  pic(out, frames=[a2 + 8, last], mouse=False, keys=[{"frame": a2 + 8, "alpha": 0}, {"frame": a2 + 14, "alpha": 1}]),
                  inst(art.c.item(4), name="obj4_2", x=CX, y=DRAWER_Y + 2, scale=1.1, frames="a3")],
                 frames=last, labels=labels)
    # the thumbnail: the frame with the strips as they start, or the whole picture with the planet
    start = [swap.answer.index(f) + 1 for f in swap.start]
    box = (-PW / 2 * S - 10, -PH / 2 * S - 10, PW * S + 20, PH * S + 30)
    t1 = picture("level3/view2/s8_thumb_a1.svg", box, [small(frame_parts(0, 0), S), small(drawer(0, PH / 2 + 40, False), S)])
    t2 = picture("level3/view2/s8_thumb_a2.svg", box, [small(frame_parts(0, 0), S), small(drawer(0, PH / 2 + 40, True), S),
                                                       small(group(sky(), transform=f"translate({-PW / 2},{-PH / 2})"), S)])
    strips = [pic(strip(p), frames=[1, 1], scale=S, x=(i * TILE_W - PW / 2 - (p - 1) * TILE_W) * S, y=-PH / 2 * S)
              for i, p in enumerate(start)]
    th = clip([pic(t1, frames=[1, 1]), strips, pic(t2, frames=[2, 2]),
               inst(art.c.item(4), name="obj4_2", x=0, y=(PH / 2 + 42) * S, scale=1.1 * S * 1.6, frames=[2, 2], mouse=False)],
              frames=2, labels={"a1": 1, "a2": 2})
    return {art.c.thumb(SPOT): th, art.c.inner(SPOT): inner}
