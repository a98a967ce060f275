"""The one symbol writer: children and clips as the art's JSON wants them (art/README.md), and the
file format every generated symbol file shares (one symbol a block, one child a line)."""
import json


def child(kind, value, name=None, x=0, y=0, frames=None, keys=None, **fields):
    """A child placement: kind is "picture", "symbol", "shape" or "text". Positions are kept to
    two decimals; fields that are None are left out."""
    c = {}
    if name:
        c["name"] = name
    c[kind] = value
    if x:
        c["x"] = round(x, 2)
    if y:
        c["y"] = round(y, 2)
    if frames is not None:
        c["frames"] = list(frames) if isinstance(frames, (list, tuple)) else frames
    for k, v in fields.items():
        if v is not None:
            c[k] = v
    if keys:
        c["keys"] = keys
    return c


def pic(picture, **kw):
    """A picture child (picture: its path under art/pictures)."""
    return child("picture", picture, **kw)


def inst(symbol, **kw):
    """An instance of another symbol."""
    return child("symbol", symbol, **kw)


def area(*box, **kw):
    """An invisible rectangle, a tap or drop area: area(x, y, w, h) or area((x, y, w, h))."""
    if len(box) == 1:
        box = tuple(box[0])
    return child("shape", {"rect": list(box)}, **kw)


def at_stage(pos, **kw):
    """The placement of a picture drawn in stage coordinates inside a clip that stands at pos
    (a thumbnail's pictures inside its zoom spot)."""
    return {"x": -pos[0], "y": -pos[1], **kw}


def box(x, y, w, h, fill, **kw):
    """A filled rectangle."""
    return child("shape", {"rect": [x, y, w, h], "fill": fill}, **kw)


def text(value, x=0, y=0, size=14, width=300, color="#f4ead5", font="DejaVuSans-Bold", **kw):
    """A text field."""
    field = {"value": value, "size": size, "width": width, "color": color, "font": font}
    for k in ("align", "height", "wrap"):
        if k in kw:
            field[k] = kw.pop(k)
    return child("text", field, x=x, y=y, **kw)


def key(frame, **values):
    """A keyframe of a motion: frame number or label, and the values there."""
    k = {"frame": frame}
    k.update({n: (round(v, 3) if isinstance(v, float) else v) for n, v in values.items()})
    return k


def clip(children, frames=1, labels=None, **fields):
    """A symbol: its children (nested lists are flattened, empty entries dropped), its frame
    count, labels (name → frame) and the other fields (stops, loop, autoplay, mouse)."""
    s = {"frames": frames} if frames != 1 else {}
    if labels:
        s["labels"] = labels
    s.update({k: v for k, v in fields.items() if v is not None})
    s["children"] = list(_children(children))
    return s


def _children(items):
    for c in items:
        if isinstance(c, (list, tuple)):
            yield from _children(c)
        elif c:
            yield c


def dump(symbols):
    """The text of a symbol file: one symbol a block, one child a line, so that diffs stay
    readable."""
    lines = ['{', '  "symbols": {']
    names = list(symbols)
    for n, name in enumerate(names):
        sym = symbols[name]
        head = json.dumps({k: v for k, v in sym.items() if k != "children"})[1:-1]
        kids = sym.get("children", [])
        sep = ", " if head else ""
        comma = "," if n + 1 < len(names) else ""
        if not kids:
            lines.append(f'    {json.dumps(name)}: {{{head}{sep}"children": []}}{comma}')
            continue
        lines.append(f'    {json.dumps(name)}: {{{head}{sep}"children": [')
        lines += ["      " + json.dumps(c) + ("," if i + 1 < len(kids) else "") for i, c in enumerate(kids)]
        lines.append("    ]}" + comma)
    lines += ["  }", "}", ""]
    return "\n".join(lines)

