"""The inventory's content symbols (slot markers nn0..nn44) and the flying item pictures.

The markers sit at the slot centres of the layout grid: x 746, y 86 + 79.8 i, five slots to a
399-unit page. Each slot md<N> is an instance of the level's item picture Item<tag>_<N> (drawn by
the level's artist), waiting out of view at x 1500 until the game lays the panel out; the flying
clip shows the same picture on its frame N. Written only when missing or asked to (--markers)."""
import json
import os

SYMBOLS = os.path.join(os.path.dirname(__file__), "..", "..", "art", "symbols", "shell")
LEVEL_TAGS = ["12", "1", "2", "3"]          # level number 1..4
FLY_FRAMES = {"12": 32, "1": 20, "2": 28, "3": 27}  # one frame per item of the level
MARKERS = 45


def marker(i):
    y = round(86 + 79.8 * i, 1)
    return {"name": f"nn{i}", "x": 746, "y": int(y) if y == int(y) else y, "mouse": False,
            "shape": {"rect": [-1, -1, 2, 2]}}


def slot(tag, n):
    return {"name": f"md{n}", "symbol": f"Item{tag}_{n}", "x": 1500, "y": 86}


def content_symbols():
    out = {}
    for tag in LEVEL_TAGS:
        kids = [marker(i) for i in range(MARKERS)] + [slot(tag, n) for n in range(1, FLY_FRAMES[tag] + 1)]
        out[f"Content{tag}"] = {"labels": {"a1": 1}, "children": kids}
    return out


def called_symbols():
    return {f"Called{tag}": {"frames": FLY_FRAMES[tag],
                             "children": [{"symbol": f"Item{tag}_{n}", "frames": [n, n], "mouse": False}
                                          for n in range(1, FLY_FRAMES[tag] + 1)]}
            for tag in LEVEL_TAGS}


def dump(path, symbols):
    """One child per line keeps the files easy to read and to diff."""
    lines = ['{', '  "symbols": {']
    names = list(symbols)
    for n, name in enumerate(names):
        sym = symbols[name]
        head = {k: v for k, v in sym.items() if k != "children"}
        head_txt = json.dumps(head)[1:-1]
        kids = sym.get("children", [])
        sep = ", " if head_txt else ""
        if not kids:
            lines.append(f'    "{name}": {{{head_txt}{sep}"children": []}}' + ("," if n + 1 < len(names) else ""))
            continue
        lines.append(f'    "{name}": {{{head_txt}{sep}"children": [')
        for i, c in enumerate(kids):
            lines.append("      " + json.dumps(c) + ("," if i + 1 < len(kids) else ""))
        lines.append("    ]}" + ("," if n + 1 < len(names) else ""))
    lines += ["  }", "}", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def build(force=False):
    os.makedirs(SYMBOLS, exist_ok=True)
    for fname, maker in (("inventory_content.json", content_symbols), ("flying_items.json", called_symbols)):
        path = os.path.join(SYMBOLS, fname)
        if force or not os.path.exists(path):
            dump(path, maker())
