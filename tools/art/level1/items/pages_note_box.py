"""Page 1, the rolled note that unrolls on the shapes clue, and page 2, the carved puzzle box
whose four screws come out before its lid lifts off the brass cog."""
from artkit.palette import CONSERVATORY_THINGS as P
from artkit.svg import at, circle, ellipse, group, line, path, polar, poly, rect, shine, stroke
from artkit.symbols import area
from artkit.wheels import glyph_row

from .pages_kit import FACE, base, clue_plate, pic

INK_PEN = "#4a3b2c"


def scroll_roll(w, h=24):
    """A rolled-up paper edge, centred on its origin."""
    return [rect(-w / 2, -h / 2, w, h, r=h / 2, fill=P.paper, stroke=P.ink, sw=3),
            line(-w / 2 + 12, -h / 2 + 6, w / 2 - 12, -h / 2 + 6, stroke=P.white, sw=3, opacity=0.7),
            line(-w / 2 + 12, h / 2 - 5, w / 2 - 12, h / 2 - 5, stroke=P.paper_dk, sw=3),
            ellipse(-w / 2 + 4, 0, 5, h / 2 - 1, fill=P.paper_dk, stroke=P.ink, sw=2),
            path(f"M{-w / 2 + 4},0 Q{-w / 2 + 6},-4 {-w / 2 + 3},-5 Q{-w / 2},-2 {-w / 2 + 2},3", stroke=P.ink, sw=1.5)]


def writing(x0, y0, widths, gap=13):
    """Lines of handwriting: wavy pen strokes."""
    out = []
    for i, w in enumerate(widths):
        y = y0 + i * gap
        d = f"M{x0},{y}" + " q3,-5 6,0 t6,0" * int(w / 12)
        out.append(stroke(d, INK_PEN, 1.8, 0.75))
    return out


def note_sheet(art):
    """The unrolled note, origin at its top centre: scribbles, a sketch of the shapes-lock box
    and the answer in the lock's own symbols."""
    paper = [rect(-118, 0, 236, 262, fill=P.paper, stroke=P.ink, sw=3),
             rect(-110, 6, 220, 250, fill=FACE, opacity=0.5),
             writing(-92, 26, [150, 120, 160]),
             # a little sketch of the carved chest (its domed lid, its three wheels), an arrow to the answer
             rect(-40, 72, 80, 42, r=4, fill="none", stroke=INK_PEN, sw=2),
             path("M-42,72 L-42,64 Q0,40 42,64 L42,72", stroke=INK_PEN, sw=2),
             path("M-4,62 L4,62 L4,74 L-4,74 Z", stroke=INK_PEN, sw=1.8),
             [rect(-30 + i * 22, 82, 16, 20, r=3, fill="none", stroke=INK_PEN, sw=1.8) for i in range(3)],
             path("M0,120 L0,136 M-6,130 L0,137 L6,130", stroke=INK_PEN, sw=2),
             clue_plate(5, 3, 0, 180, 60),
             writing(-70, 236, [140])]
    return [pic("note_sheet", (-120, -2, 240, 266), paper)] + glyph_row(art, "5", 0, 180, 60, 1.3)


def page1(art):
    top, bottom = 112, 374
    rolled = [ellipse(350, 296, 140, 12, fill=P.ink, opacity=0.2),
              group(scroll_roll(280, 66), transform=at(350, 250)),
              rect(338, 215, 24, 70, fill=P.red, stroke=P.ink, sw=3),
              path("M350,282 L334,318 L343,316 L346,324 L352,284 Z", fill=P.red_dk, stroke=P.ink, sw=2.5),
              path("M350,282 L366,316 L370,309 L376,313 L356,282 Z", fill=P.red_dk, stroke=P.ink, sw=2.5),
              ellipse(350, 250, 12, 9, fill=P.red, stroke=P.ink, sw=2.5)]
    unroll = {"frames": 12, "autoplay": True, "mouse": False, "children": [
        {"symbol": "L12NoteSheet", "x": 350, "y": top,
         "keys": [{"frame": 1, "scaleY": 0.05, "ease": "out"}, {"frame": 12, "scaleY": 1}]},
        {"picture": pic("note_roll_top", (-130, -14, 260, 28), scroll_roll(256))["picture"], "x": 350, "y": top},
        {"picture": pic("note_roll_bottom", (-130, -14, 260, 28), scroll_roll(256))["picture"], "x": 350,
         "keys": [{"frame": 1, "y": top + 14, "ease": "out"}, {"frame": 12, "y": bottom}]},
    ]}
    page = {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": base(1, "Note") + [
        pic("note_rolled", (200, 180, 300, 150), rolled, frames=[1, 1]),
        {"symbol": "L12NoteUnroll", "frames": [2, 2]},
        area(200, 190, 300, 120, name="ClickMc", frames=[1, 1]),
    ]}
    return {"L12Page1": page, "L12NoteUnroll": unroll, "L12NoteSheet": {"children": note_sheet(art)}}


# ---------------------------------------------------------------- page 2: the puzzle box

BOX, BOX_LT, BOX_DK, BOX_IN = "#9a5b32", "#bd7a4a", "#5e3418", "#3b200e"
SCREWS = [(282, 226), (410, 226), (307, 201), (436, 201)]


def box_body():
    front = (250, 250, 180, 95)
    sun = [circle(340, 298, 20, fill=BOX_DK, stroke=P.ink, sw=2.5),
           [line(*polar(340, 298, 25, a), *polar(340, 298, 36, a), stroke=BOX_DK, sw=4) for a in range(0, 360, 30)],
           circle(340, 298, 8, fill=BOX_LT, stroke=P.ink, sw=2)]
    return [ellipse(355, 350, 130, 14, fill=P.ink, opacity=0.22),
            poly([(430, 250), (465, 205), (465, 300), (430, 345)], fill=BOX_DK, stroke=P.ink, sw=3),
            poly([(256, 250), (289, 208), (460, 208), (428, 250)], fill=BOX_IN, stroke=P.ink, sw=3),
            poly([(289, 208), (460, 208), (452, 218), (284, 218)], fill="#24130a", opacity=0.6),
            rect(*front, fill=BOX, stroke=P.ink, sw=3),
            line(254, 256, 426, 256, stroke=BOX_LT, sw=3),
            line(254, 338, 426, 338, stroke=BOX_DK, sw=3),
            sun,
            [rect(x, y, 10, 10, fill=P.brass, stroke=P.ink, sw=2) for x, y in ((253, 333), (417, 333))]]


def lid():
    """The lid, centred on its origin (the middle of its top face)."""
    top = [(-107, 16), (-72, -29), (108, -29), (73, 16)]
    return [poly([(73, 16), (108, -29), (108, -15), (73, 30)], fill=BOX_DK, stroke=P.ink, sw=3),
            rect(-107, 16, 180, 14, fill=BOX, stroke=P.ink, sw=3),
            poly(top, fill=BOX_LT, stroke=P.ink, sw=3),
            poly([(-20, -18), (20, -18), (38, -6), (20, 6), (-20, 6), (-38, -6)], fill=BOX, stroke=P.ink, sw=2),
            poly([(-10, -12), (10, -12), (18, -6), (10, 0), (-10, 0), (-18, -6)], fill=BOX_DK),
            line(-100, 19.5, 66, 19.5, stroke=BOX_LT, sw=2),
            [circle(x, y, 7, fill=BOX_DK, opacity=0.6) for x, y in ((-75, 6), (53, 6), (-50, -19), (79, -19))]]


def screw():
    return [circle(0, 0, 7, fill=P.steel, stroke=P.ink, sw=2.5), line(-4.5, -2.5, 4.5, 2.5, stroke=P.ink, sw=2.2),
            shine("M-4,-3.5 Q-2,-5.5 1,-5.5", 1.4, 0.8)]


LID_AT = (357, 221)


def page2(art):
    end = 18
    screw_pic = pic("box_screw", (-9, -9, 18, 18), screw())["picture"]
    lid_pic = pic("box_lid", (-110, -32, 220, 64), lid())["picture"]
    screws = []
    for i, (x, y) in enumerate(SCREWS):
        s0 = 2 + i
        screws.append({"picture": screw_pic, "x": x, "y": y, "frames": [1, 10],
                       "keys": [{"frame": s0, "rotation": 0, "y": y, "alpha": 1, "ease": "in"},
                                {"frame": s0 + 5, "rotation": -540, "y": y - 16, "alpha": 0}]})
    lx, ly = LID_AT
    children = base(2, "Carved box") + [
        # the lid leaning behind the open box, under the body
        {"picture": lid_pic, "x": lx + 6, "y": 186, "scaleY": 0.85, "rotation": -3, "frames": [13, end],
         "keys": [{"frame": 13, "y": 160, "alpha": 0.4, "ease": "out"}, {"frame": end, "y": 186, "alpha": 1}]},
        pic("box_body", (240, 200, 230, 170), box_body()),
        {"symbol": "Item12_27", "name": "obj27_0", "x": 356, "y": 224, "scale": 1.5, "frames": [end, end]},
        {"picture": lid_pic, "x": lx, "y": ly, "frames": [1, 12],
         "keys": [{"frame": 7, "y": ly, "x": lx, "rotation": 0, "ease": "out"},
                  {"frame": 12, "y": ly - 70, "x": lx + 10, "rotation": -6, "alpha": 0.5}]},
    ] + screws + [area(240, 176, 235, 84, name="hitMc", frames=[1, 1])]
    return {"L12Page2": {"frames": end, "labels": {"a1": 1, "a2": 2, "a3": end}, "children": children}}

