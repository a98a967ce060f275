"""Spot 4: a gimballed oil lamp on a wall bracket, dry and cold; the corner beside it lies in the
dark. The oil can (item 10) fills it, a match from the matchbox (item 11) lights it, the zoom
closes by itself, and in the lamplight the hammer (item 13) shows on its nail in the corner."""
from artkit.svg import circle, ellipse, line, path, picture, rect
from artkit.symbols import area, at_stage, clip, inst, pic

from ..kit import INK, P, arrive, close_wall, glow, hint_ring

SPOT = 4
POS = (112, 152)
NAIL = (58, 24)   # where the hammer hangs, from the lamp (thumbnail coordinates)


def lamp(cx, cy, s, oil, lit):
    """The lamp centred on its glass at (cx, cy), scale s."""
    sw = 3 if s >= 1 else 2
    parts = [path(f"M{cx - 50 * s},{cy - 70 * s} L{cx - 50 * s},{cy + 60 * s}", stroke=INK, sw=9 * s),
             path(f"M{cx - 50 * s},{cy - 70 * s} L{cx - 50 * s},{cy + 60 * s}", stroke=P.brass_dk, sw=5 * s),
             path(f"M{cx - 50 * s},{cy - 40 * s} L{cx - 18 * s},{cy - 40 * s}", stroke=INK, sw=7 * s),
             path(f"M{cx - 50 * s},{cy - 40 * s} L{cx - 18 * s},{cy - 40 * s}", stroke=P.brass, sw=3.5 * s)]
    if lit:
        parts.append(glow(cx, cy - 4 * s, 90 * s, 0.6))
    parts += [rect(cx - 14 * s, cy - 64 * s, 28 * s, 14 * s, r=4 * s, fill=P.brass, stroke=INK, sw=sw * 0.8),
              path(f"M{cx - 20 * s},{cy - 50 * s} Q{cx - 30 * s},{cy - 4 * s} {cx - 20 * s},{cy + 20 * s} L{cx + 20 * s},{cy + 20 * s} "
                   f"Q{cx + 30 * s},{cy - 4 * s} {cx + 20 * s},{cy - 50 * s} Z", fill="#fff3c4" if lit else "#d8e6f0",
                   stroke=INK, sw=sw * 0.8, opacity=0.95),
              path(f"M{cx - 14 * s},{cy - 40 * s} Q{cx - 20 * s},{cy - 12 * s} {cx - 14 * s},{cy + 8 * s}", stroke="#ffffff",
                   sw=3 * s, opacity=0.7)]
    if lit:
        parts += [path(f"M{cx},{cy - 30 * s} Q{cx + 9 * s},{cy - 12 * s} {cx},{cy + 2 * s} Q{cx - 9 * s},{cy - 12 * s} {cx},{cy - 30 * s} Z",
                       fill="#f08a3c", stroke="#c4652a", sw=max(1, 1.5 * s)),
                  ellipse(cx, cy - 10 * s, 3 * s, 7 * s, fill="#fff3b0")]
    else:
        parts.append(line(cx, cy + 4 * s, cx, cy - 6 * s, stroke=INK, sw=max(1.5, 3 * s)))
    parts += [path(f"M{cx - 24 * s},{cy + 20 * s} L{cx + 24 * s},{cy + 20 * s} L{cx + 30 * s},{cy + 52 * s} "
                   f"L{cx - 30 * s},{cy + 52 * s} Z", fill=P.brass, stroke=INK, sw=sw),
              rect(cx - 30 * s, cy + 50 * s, 60 * s, 10 * s, r=4 * s, fill=P.brass_dk, stroke=INK, sw=sw * 0.8),
              circle(cx + 22 * s, cy + 30 * s, 6 * s, fill=P.brass_lt, stroke=INK, sw=sw * 0.7)]
    if oil:
        parts.append(path(f"M{cx - 22 * s},{cy + 32 * s} L{cx + 22 * s},{cy + 32 * s} L{cx + 27 * s},{cy + 48 * s} "
                          f"L{cx - 27 * s},{cy + 48 * s} Z", fill="#e9b730", opacity=0.55))
    return parts


def corner(x, y, s, lit):
    """The dark corner by the lamp, where the hammer hangs; the lamplight reaches it once lit."""
    return [rect(x - 34 * s, y - 50 * s, 68 * s, 100 * s, r=10 * s, fill="#000000", opacity=0.0 if lit else 0.45),
            circle(x, y - 30 * s, 4 * s, fill=P.brass_dk, stroke=INK, sw=max(1, 1.5 * s))]


def thumb(art):
    x, y = POS
    s = 0.5
    tight, lit_box = (x - 38, y - 40, 112, 80), (x - 50, y - 52, 124, 104)
    pics = [picture(f"level2/view1/s4_thumb_a{i + 1}.svg", lit_box if lit else tight,
                    [corner(x + NAIL[0], y + NAIL[1] - 10, s, lit), lamp(x, y, s, oil, lit)])
            for i, (oil, lit) in enumerate(((False, False), (True, False), (True, True)))]
    return clip([pic(p, frames=[i + 1, i + 1], **at_stage(POS)) for i, p in enumerate(pics)] +
                [inst(art.c.item(13), name="obj13_0", x=NAIL[0], y=NAIL[1] - 6, scale=0.55, rotation=-30, frames=[3, 3])],
                frames=3, labels={"a1": 1, "a2": 2, "a3": 3})


def inner(art):
    defs, back = close_wall(440, "s4w", seed=30)
    cx, cy = 330, 210
    bg = picture("level2/view1/s4_inner_bg.svg", (0, 0, 800, 480), [back], defs)
    box = (cx - 210, 40, 460, 360)
    dry = picture("level2/view1/s4_dry.svg", box, lamp(cx, cy, 2.2, False, False))
    oiled = picture("level2/view1/s4_oiled.svg", box, lamp(cx, cy, 2.2, True, False))
    lit = picture("level2/view1/s4_lit.svg", box, lamp(cx, cy, 2.2, True, True))
    cap = (cx + 22 * 2.2, cy + 30 * 2.2)
    wick = (cx, cy - 10)
    hint1 = picture("level2/view1/s4_hint_cap.svg", (cap[0] - 32, cap[1] - 32, 64, 64), [hint_ring(*cap, 26)])
    hint2 = picture("level2/view1/s4_hint_wick.svg", (wick[0] - 40, wick[1] - 40, 80, 80), [hint_ring(*wick, 32)])
    last = 16
    return clip([pic(bg),
                 pic(dry, frames=[1, 1]), pic(oiled, frames=[2, 8]),
                 pic(lit, frames=[9, last], keys=[{"frame": 9, "alpha": 0.3}, {"frame": 14, "alpha": 1, "ease": "out"}]),
                 pic(hint1, frames="a1", mouse=False), pic(hint2, frames="a2", mouse=False),
                 # the oil can's last drops go in while the lamp waits for its match
                 inst(f"L{art.tag}OilPour", x=cap[0], y=cap[1], frames="a2"),
                 area((cap[0] - 50, cap[1] - 50, 100, 100), name="hitMc", frames="a1"),
                 area((wick[0] - 60, wick[1] - 60, 120, 120), name="hitMc1", frames="a2"),
                 arrive(art.c.item(11), (wick[0] + 220, wick[1] + 160), (wick[0] + 46, wick[1] + 20), 3, 8, 1.7, until=9)],
                frames=last, labels={"a1": 1, "a2": 2, "a3": 3, "a4": last})


def pour(art):
    """0.3 s of the oil can tipping over the filler cap (while the lamp waits 300 ms)."""
    return {f"L{art.tag}OilPour": clip([inst(art.c.item(10), x=30, y=-40, scale=2.2,
                                             keys=[{"frame": 1, "rotation": 0, "alpha": 1}, {"frame": 5, "rotation": -40},
                                                   {"frame": 9, "rotation": -40, "alpha": 0}])],
                                       frames=9, autoplay=True, mouse=False)}


def build(art):
    return {art.c.thumb(SPOT): thumb(art), art.c.inner(SPOT): inner(art), **pour(art)}
