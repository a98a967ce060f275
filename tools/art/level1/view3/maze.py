"""Spot 16, the maze table: the thumbnail, and the close-up L12Inner16 with a1 the covered table,
a2 the maze stage (rotor `rot`, ball `ball`, points a1..a42), a3..a4 the drawer springing open
with the gloves and the crowbar."""
from artkit.svg import centred, translate
from artkit.symbols import area, pic, text

from . import basket, maze_board as mb, table as tb, write

SPOT, POS = 16, (548, 322)  # the table's top front edge on the view
THUMB = 0.28
ORIGIN = (350, 200)  # the same in the close-up
A3, A4 = 3, 18
ITEMS = {"obj12_0": ("Item12_12", -46, 58, 0.9), "obj11_0": ("Item12_11", 46, 58, 0.95)}


def thumb_pictures():
    s = THUMB
    box = (-80, -40, 160, 112)
    return {
        "covered": write("table_thumb_covered.svg", box, tb.covered(s)),
        "open": write("table_thumb_open.svg", box, [tb.uncovered(s), tb.drawer_open(s)]),
    }


def thumb_symbol(p):
    kids = [pic(p["covered"], frames=[1, 1]), pic(p["open"], frames=[2, 2])]
    for name, (sym, x, y, sc) in ITEMS.items():
        kids.append({"name": name, "symbol": sym, "x": x * THUMB, "y": y * THUMB, "scale": sc * 0.32, "frames": [2, 2]})
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": kids}


def inner_pictures():
    ox, oy = ORIGIN
    return {
        "covered": write("table_in_covered.svg", (0, 0, 800, 480), translate(tb.covered(1), ox, oy)),
        "uncovered": write("table_in_uncovered.svg", (0, 0, 800, 480), translate(tb.uncovered(1), ox, oy)),
        "drawer": write("table_in_drawer.svg", (-120, 10, 240, 130), tb.drawer_open(1)),
        "board": write("maze_board.svg", (0, 0, 800, 480), mb.board()),
        "arm": write("maze_rotor_arm.svg", (-16, -mb.ARM - 2, 32, 2 * mb.ARM + 4), mb.rotor_arm()),
        "hub": write("maze_rotor_hub.svg", centred(80, 80), mb.rotor_hub()),
        "ball": write("maze_ball.svg", centred(30, 30), mb.ball()),
    }


def drawer_keys(dx, dy):
    """The drawer's spring: a rattle, out fast past its stop, back to rest."""
    ox, oy = ORIGIN
    closed = oy - tb.PULL
    ks = [(A3, 0, closed), (A3 + 1, -2, closed), (A3 + 2, 2, closed), (A3 + 3, 0, closed, "out"),
          (A3 + 8, 0, oy + 10), (A3 + 11, 0, oy - 3), (A3 + 13, 0, oy), (A4 - 1, 0, oy)]
    out = []
    for k in ks:
        key = {"frame": k[0], "x": ox + dx + k[1], "y": k[2] + dy}
        if len(k) > 3:
            key["ease"] = k[3]
        out.append(key)
    return out


def inner_symbol(p):
    ox, oy = ORIGIN
    hw, dt, _ = tb.DRAWER
    mask = [ox - hw * 1.1 - 4, oy + dt, 2 * hw * 1.1 + 8, 480 - oy - dt]
    kids = [pic(p["room"]),
            pic(p["covered"], frames=[1, 1]),
            area((90, 64, 520, 250), frames=[1, 1], name="ClickMc"),
            pic(p["board"], frames=[2, 2])]
    for k in sorted(mb.POINTS):
        x, y = mb.POINTS[k]
        kids.append(area((-7, -7, 14, 14), frames=[2, 2], name=f"a{k}", x=x, y=y, mouse=False))
    x, y, w, h = mb.LEGEND
    for part, px, width in mb.legend_layout():
        if part not in ("rotor", "sign"):
            kids.append(text(part, px, y + h / 2 - 0.56 * mb.LEGEND_SIZE, mb.LEGEND_SIZE, width=width + 4, color="#4a2f14",
                             font="Comfortaa-Bold", frames=[2, 2], mouse=False))
    kids += [{"name": "rot", "symbol": "L12Rotor", "x": mb.CENTRE[0], "y": mb.CENTRE[1], "frames": [2, 2]},
             {"name": "ball", "symbol": "L12Ball", "x": mb.POINTS[1][0], "y": mb.POINTS[1][1], "frames": [2, 2]},
             pic(p["uncovered"], frames=[A3, A4]),
             pic(p["drawer"], frames=[A3, A4 - 1], mask=mask, keys=drawer_keys(0, 0)),
             pic(p["drawer"], frames=[A4, A4], x=ox, y=oy)]
    for name, (sym, x, y, sc) in ITEMS.items():
        kids.append({"symbol": sym, "scale": sc, "frames": [A3, A4 - 1], "mask": mask, "mouse": False,
                     "keys": drawer_keys(x, y)})
    for name, (sym, x, y, sc) in ITEMS.items():
        kids.append({"name": name, "symbol": sym, "x": ox + x, "y": oy + y, "scale": sc, "frames": [A4, A4]})
    return {"frames": A4, "labels": {"a1": 1, "a2": 2, "a3": A3, "a4": A4}, "children": kids}


def rotor_symbol(p):
    return {"children": [pic(p["arm"]),
                         area((-8, -8, 16, 16), name="g1", y=-mb.INNER_R),
                         area((-8, -8, 16, 16), name="g2", y=mb.OUTER_R),
                         area((-8, -8, 16, 16), name="g3", y=-mb.OUTER_R),
                         pic(p["hub"])]}


def ball_symbol(p):
    return {"children": [pic(p["ball"]), area((-20, -20, 40, 40)), area((-5, -5, 10, 10), name="dd")]}


def build(art):
    mb.check_against_scene(art.scene)
    p = inner_pictures()
    p["room"] = basket.room_picture()  # the table stands in the same corner as the basket hangs
    return {"L12Thumb16": thumb_symbol(thumb_pictures()), "L12Inner16": inner_symbol(p),
            "L12Rotor": rotor_symbol(p), "L12Ball": ball_symbol(p)}
