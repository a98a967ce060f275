"""Spot 26: the garden door, the way out. The golden key turns in its keyhole; the handle, tapped,
lets the door swing out on a sunny garden and the daylight pours in."""
from art.shell.room_conservatory import frond, pot
from artkit.palette import GARDEN_WALLS as P
from artkit.svg import circle, d_poly, ellipse, line, path, poly, rect, sampled, scaled
from artkit.symbols import area, clip, inst, key, pic

from . import write
from .backdrop import floor, glass_wall, leafy_corner, skirting
from .garden import butterfly, garden
from .hinged import Leaf, draw_on, quad
from .solid import rect_pts, ring_pts

DX0, DY0, DW, DH = 220, 112, 260, 322  # the doorway
DOOR = Leaf(DX0, DY0, DW, DH, 14, (350, 250, 900))
PAINT, PAINT_LT, PAINT_DK = "#2a7a6f", "#3a978a", "#15463f"
KEYHOLE = (0.84, 0.63)
HANDLE = (0.86, 0.52)
SWING = [0, 3, 9, 18, 30, 43, 55, 65, 73, 79, 83]  # degrees, two frames each from a4
VIEW_X, VIEW_Y, VIEW_S = 350, 222, 0.56
SPOT, POS = 26, (VIEW_X, VIEW_Y)
STONE, STONE_DK = "#e2d6bc", "#9c8e70"


def leaf_front(face, eye, key_in=False):
    parts = [quad(face, eye, fill=PAINT, stroke=PAINT_DK)]
    glass = {"fill": "#d3f0ea", "stroke": PAINT_DK, "sw": 2.5, "opacity": 0.45}
    for i in range(3):
        for j in range(2):
            s0, t0 = 0.1 + i * 0.27, 0.06 + j * 0.2
            parts += draw_on(face, eye, [(rect_pts(s0, t0, s0 + 0.24, t0 + 0.18), dict(glass))])
    parts += draw_on(face, eye, [(rect_pts(0.1, 0.06, 0.9, 0.44), {"stroke": PAINT_DK, "sw": 4})])
    parts += draw_on(face, eye, [([(0.14, 0.1), (0.3, 0.1)], {"stroke": "#ffffff", "sw": 3, "open": True, "opacity": 0.6})])
    for s0 in (0.1, 0.53):  # the raised panels below
        parts += draw_on(face, eye, [(rect_pts(s0, 0.5, s0 + 0.37, 0.92), {"fill": PAINT_LT, "stroke": PAINT_DK, "sw": 3}),
                                     (rect_pts(s0 + 0.05, 0.54, s0 + 0.32, 0.88), {"stroke": PAINT_DK, "sw": 2})])
    hs, ht = HANDLE
    ks, kt = KEYHOLE
    parts += draw_on(face, eye, [(rect_pts(hs - 0.045, ht - 0.05, hs + 0.045, ht + 0.04), {"fill": P.brass, "stroke": P.brass_dk, "sw": 2.5}),
                                 (rect_pts(hs - 0.22, ht - 0.014, hs + 0.01, ht + 0.014), {"fill": P.brass_lt, "stroke": P.brass_dk, "sw": 2.5}),
                                 (ring_pts(hs - 0.22, ht, 0.02, 0.02, 12), {"fill": P.brass_lt, "stroke": P.brass_dk, "sw": 2.5}),
                                 (ring_pts(ks, kt, 0.055, 0.05, 20), {"fill": P.sun, "stroke": P.brass_dk, "sw": 3}),
                                 (ring_pts(ks, kt, 0.04, 0.036, 20), {"stroke": P.brass_dk, "sw": 1.5}),
                                 (ring_pts(ks, kt - 0.008, 0.014, 0.012, 10), {"fill": P.ink}),
                                 ([(ks - 0.008, kt - 0.004), (ks + 0.008, kt - 0.004), (ks + 0.012, kt + 0.026), (ks - 0.012, kt + 0.026)], {"fill": P.ink})])
    if key_in:
        parts += draw_on(face, eye, [(rect_pts(ks, kt - 0.006, ks + 0.06, kt + 0.008), {"fill": P.brass_dk}),
                                     (ring_pts(ks + 0.1, kt, 0.055, 0.042, 16), {"fill": P.sun, "stroke": P.brass_dk, "sw": 2.5}),
                                     (ring_pts(ks + 0.11, kt, 0.018, 0.014, 10), {"fill": PAINT_DK})])
    for t in (0.12, 0.5, 0.88):
        parts += draw_on(face, eye, [(rect_pts(-0.01, t - 0.03, 0.03, t + 0.03), {"fill": P.iron_dk})])
    return parts


def leaf_back(face, eye):
    return [quad(face, eye, fill=PAINT_DK, stroke=P.ink)]


def surround():
    """Stone piers and lintel round the doorway, the sunburst fanlight, the step."""
    x0, x1 = DX0 - 34, DX0 + DW + 34
    arch = sampled(350, DY0, DW / 2 + 34, 96, 24, 180, 360)
    outer = [(x0, 470), (x0, DY0)] + arch[1:-1] + [(x1, DY0), (x1, 470), (DX0 + DW, 470), (DX0 + DW, DY0),
                                                   (DX0, DY0), (DX0, 470)]
    parts = [path(d_poly(outer), fill=STONE, stroke=STONE_DK)]
    fan = sampled(350, DY0, DW / 2, 70, 20, 180, 360)
    parts += [path(d_poly([(DX0, DY0)] + fan + [(DX0 + DW, DY0)]), fill="#bfe6f5", stroke=P.iron_dk),
              [line(350, DY0, 350 + DW / 2 * c, DY0 - 70 * s, stroke=P.iron, sw=4) for c, s in
               ((-0.92, 0.38), (-0.6, 0.8), (0, 1), (0.6, 0.8), (0.92, 0.38))],
              path(f"M{350 - 26},{DY0} A26,20 0 0,1 {350 + 26},{DY0} Z", fill=P.sun, stroke=P.brass_dk),
              line(DX0, DY0, DX0 + DW, DY0, stroke=P.iron_dk, sw=6)]
    for y in range(DY0 + 40, 470, 52):  # stone courses on the piers
        parts += [line(x0, y, DX0, y, stroke=STONE_DK, sw=2.5), line(DX0 + DW, y, x1, y, stroke=STONE_DK, sw=2.5)]
    parts += [rect(DX0 - 44, DY0 + DH - 4, DW + 88, 20, r=4, fill=STONE, stroke=STONE_DK),
              poly([(350 - 14, DY0 - 94), (350 + 14, DY0 - 94), (350 + 10, DY0 - 70), (350 - 10, DY0 - 70)], fill=STONE,
                   stroke=STONE_DK)]  # the keystone
    return parts


def reveal():
    """The jamb's depth, seen once the door is open."""
    d = 26
    e = DOOR.eye
    r = [(DX0 + DW, DY0, 0), (DX0 + DW, DY0, d), (DX0 + DW, DY0 + DH, d), (DX0 + DW, DY0 + DH, 0)]
    t = [(DX0, DY0, 0), (DX0 + DW, DY0, 0), (DX0 + DW, DY0, d), (DX0, DY0, d)]
    return [path(d_poly([e(p) for p in r]), fill=STONE_DK, stroke=STONE_DK),
            path(d_poly([e(p) for p in t]), fill="#b8aa8a", stroke=STONE_DK)]


def daylight():
    """Sunlight pouring in through the open door: beams across the floor and a warm wash."""
    foot = DY0 + DH + 8
    return [rect(-4, -4, 808, 488, fill=P.sun, opacity=0.14),
            poly([(DX0 + 6, foot), (DX0 + DW - 6, foot), (DX0 + DW + 260, 480), (DX0 - 170, 480)], fill="#fff3c4", opacity=0.6),
            poly([(DX0 + 50, foot), (DX0 + DW - 40, foot), (DX0 + DW + 120, 480), (DX0 - 50, 480)], fill="#ffffff", opacity=0.5),
            # beams slanting in from the high sun
            [poly([(DX0 + a, DY0 + 10), (DX0 + a + 40, DY0 + 10), (DX0 + a + 40 + 150, 480), (DX0 + a + 150 - 30, 480)],
                  fill="#fffbe6", opacity=0.18) for a in (40, 130, 200)]]


def potted_palm(cx, top):
    return [[frond(cx, top, 110 + (i % 2) * 26, a, P.leaf if i % 2 else P.deep) for i, a in
             enumerate((-160, -130, -105, -80, -55, -25))], pot(cx, top, 74, 68)]


def room():
    mat = poly([(DX0 - 10, 452), (DX0 + DW + 10, 452), (DX0 + DW + 30, 478), (DX0 - 30, 478)], fill="#b0793f", stroke="#6b3f1f")
    return [glass_wall(330, rows=(110, 220)), skirting(330), floor(360), potted_palm(96, 350), potted_palm(604, 350),
            mat, leafy_corner(-10, 470, 1, 1.2), leafy_corner(810, 470, -1, 1.2)]


def pictures():
    write("view5/in26_room.svg", (0, 0, 800, 480), room())
    write("view5/in26_garden.svg", (DX0 - 4, DY0 - 4, DW + 8, DH + 8),
          [garden(DX0, DY0, DX0 + DW, DY0 + DH, DY0 + 150), reveal()])
    write("view5/in26_surround.svg", (0, 0, 800, 480), surround())
    for n, a in enumerate(SWING):
        write(f"view5/in26_leaf{n}.svg", (0, 0, 800, 480),
              DOOR.draw(a, lambda fc, e: leaf_front(fc, e, key_in=True), leaf_back, PAINT_LT, PAINT_DK))
    write("view5/in26_leaf_locked.svg", (0, 0, 800, 480), DOOR.draw(0, leaf_front, leaf_back, PAINT_LT, PAINT_DK))
    write("view5/in26_key.svg", (-6, -18, 50, 36),
          [rect(-2, -2, 18, 5, fill=P.brass_dk), ellipse(29, 0, 15, 12, fill=P.sun, stroke=P.brass_dk),
           circle(31, 0, 4.5, fill=PAINT_DK), path("M21,-7 q6,-4 12,-2", stroke="#fff6cf", sw=2.5)])
    write("view5/in26_daylight.svg", (-4, -4, 808, 488), daylight())
    write("view5/in26_butterfly.svg", (-16, -12, 32, 24), butterfly())
    write("view5/sparkle.svg", (-12, -12, 24, 24), [path("M0,-11 L3,-3 11,0 3,3 0,11 -3,3 -11,0 -3,-3 Z", fill="#fffbe6",
                                                         stroke=P.brass, sw=1.5)])
    s = VIEW_S
    for name, key_in in (("locked", False), ("open", True)):
        body = [garden(DX0, DY0, DX0 + DW, DY0 + DH, DY0 + 150),
                DOOR.draw(0, lambda fc, e: leaf_front(fc, e, key_in=key_in), leaf_back, PAINT_LT, PAINT_DK), surround()]
        write(f"view5/door_{name}.svg", (-94, -126, 188, 256), scaled(body, s, -350 * s, -240 * s))


def build(art):
    pictures()
    fc = DOOR.faces(0)["front"]
    kx, ky = DOOR.eye(fc.at(*KEYHOLE))
    hx, hy = DOOR.eye(fc.at(*HANDLE))
    leaf_frames = [pic("level1/view5/in26_leaf_locked.svg", frames=[1, 9]),
                   pic("level1/view5/in26_leaf0.svg", frames=[10, 23])]
    for n in range(1, len(SWING)):
        first = 22 + 2 * n
        leaf_frames.append(pic(f"level1/view5/in26_leaf{n}.svg", frames=[first, min(first + 1, 42)] if n < len(SWING) - 1 else [first, 42]))
    glint = clip([pic("level1/view5/sparkle.svg", keys=[key(1, scale=0.3, alpha=0), key(12, scale=1.1, alpha=1, rotation=45),
                                                            key(24, scale=0.3, alpha=0, rotation=90)])],
                   frames=40, loop=True, autoplay=True, mouse=False)
    flutter = clip([pic("level1/view5/in26_butterfly.svg",
                          keys=[key(1, x=0, y=0, scaleX=1), key(5, scaleX=0.3), key(10, scaleX=1, x=40, y=-30),
                                key(15, scaleX=0.3), key(20, scaleX=1, x=90, y=-10), key(25, scaleX=0.3),
                                key(30, x=60, y=30, scaleX=1), key(40, x=0, y=0)])],
                     frames=40, loop=True, autoplay=True, mouse=False)
    inner = clip([pic("level1/view5/in26_room.svg"),
                    pic("level1/view5/in26_garden.svg"),
                    leaf_frames,
                    pic("level1/view5/in26_key.svg", x=kx, y=ky, frames=[2, 9],
                        keys=[key(2, alpha=0, x=kx + 30, rotation=-90), key(4, alpha=1, x=kx, rotation=-90, ease="out"), key(9, rotation=0)]),
                    pic("level1/view5/in26_surround.svg"),
                    inst("L12Glint26", x=hx - 18, y=hy - 4, frames=[12, 21]),
                    pic("level1/view5/in26_daylight.svg", frames=[26, 42], mouse=False,
                        keys=[key(26, alpha=0), key(42, alpha=1)]),
                    inst("L12Glint26", x=300, y=200, frames=[36, 42]),
                    inst("L12Glint26", x=420, y=170, scale=0.8, frames=[38, 42]),
                    inst("L12Flutter26", x=380, y=240, scale=1.6, frames=[34, 42]),
                    area(kx - 60, ky - 55, 110, 110, name="hitMc", frames=[1, 1]),
                    area(hx - 60, hy - 40, 90, 80, name="ClickMc", frames=[12, 21])],
                   frames=42, labels={"a1": 1, "a2": 2, "a3": 12, "a4": 22, "a5": 42})
    thumb = clip([pic("level1/view5/door_locked.svg", frames=[1, 1]), pic("level1/view5/door_open.svg", frames=[2, 2])],
                   frames=2, labels={"a1": 1, "a2": 2})
    return {"L12Thumb26": thumb, "L12Inner26": inner,
            "L12Glint26": glint, "L12Flutter26": flutter}
