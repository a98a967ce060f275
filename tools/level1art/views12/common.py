"""Writing level one's view pictures and clip symbols.

Pictures of the views, thumbnails and close-ups are drawn in stage coordinates: a view spot
m<k> stands at its own position (X, Y), its thumbnail pictures are placed at (-X, -Y) and its
close-up at (-X, -Y) too, so everything lines up with the view's background by construction.
Pieces that move (doors, wheels, water) are drawn about their own origin instead.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "shellart"))

import svg  # noqa: E402  (the studio's shared SVG helpers)

PICTURES = os.path.join(ROOT, "art", "pictures")
SYMBOLS = os.path.join(ROOT, "art", "symbols", "level1")

# ---------------------------------------------------------------- pictures


def picture(rel, box, parts, defs=None):
    """Writes art/pictures/level1/<rel>.svg with viewBox `box`; returns its picture path."""
    name = f"level1/{rel}.svg"
    body = "\n".join(p for p in svg.flatten(parts) if p)
    if defs:
        body = "<defs>\n" + "\n".join(svg.flatten(defs)) + "\n</defs>\n" + body
    out = os.path.join(PICTURES, name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write(svg.doc(box, body))
    return name


def lin_grad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    """A linear gradient for the gentle wall and floor shading; stops are (offset %, colour[, opacity])."""
    s = "".join(f'<stop offset="{o}%" stop-color="{c}"' + (f' stop-opacity="{a[0]}"' if a else "") + "/>"
                for o, c, *a in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad_grad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}"' + (f' stop-opacity="{a[0]}"' if a else "") + "/>"
                for o, c, *a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


# ---------------------------------------------------------------- symbols


def child(kind, value, name=None, x=0, y=0, frames=None, **kw):
    c = {}
    if name:
        c["name"] = name
    c[kind] = value
    if x:
        c["x"] = round(x, 2)
    if y:
        c["y"] = round(y, 2)
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def pic(rel, **kw):
    return child("picture", rel, **kw)


def inst(symbol, **kw):
    return child("symbol", symbol, **kw)


def area(rect, **kw):
    """An invisible tap or drop area."""
    return child("shape", {"rect": list(rect)}, **kw)


def clip(children, frames=1, labels=None, stops=None, **kw):
    s = {}
    if frames != 1:
        s["frames"] = frames
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    s.update(kw)
    s["children"] = children
    return s


def spot(k, pos):
    """The zoom spot L12Spot<k>: the thumbnail on a1, the close-up (in stage coordinates) on a2."""
    x, y = pos
    return clip([inst(f"L12Thumb{k}", name=f"m{k}_2", frames=[1, 1]),
                 inst(f"L12Inner{k}", name=f"m{k}_1", frames=[2, 2], x=-x, y=-y)],
                frames=2, labels={"a1": 1, "a2": 2})


def at_stage(pos, **kw):
    """Placement of a stage-coordinate picture inside a clip that stands at pos."""
    return {"x": -pos[0], "y": -pos[1], **kw}


def write_symbols(filename, symbols):
    with open(os.path.join(SYMBOLS, filename), "w") as f:
        json.dump({"symbols": symbols}, f, indent=1)
        f.write("\n")


def twinkle():
    """L12Twinkle: a glint that swells and fades in a loop, drawing the eye to something shiny."""
    import svg
    from kit import glint
    star = picture("shared/twinkle", (-12, -12, 24, 24), [glint(0, 0, 11)])
    return clip([pic(star, keys=[{"frame": 1, "scale": 0.2, "alpha": 0, "rotation": 0},
                                 {"frame": 10, "scale": 1, "alpha": 1, "rotation": 45},
                                 {"frame": 20, "scale": 0.2, "alpha": 0, "rotation": 90},
                                 {"frame": 48, "scale": 0.2, "alpha": 0}])],
                frames=48, loop=True, autoplay=True, mouse=False)
