"""A level's item symbols Item<tag>_<n>: the item's picture, centred on its origin, and on the
stackable item (the scene table says which) the count its panel slot shows."""
from .contract import stack_text
from .svg import picture

BOX = (-30, -30, 60, 60)


def item_symbols(art, folder, items, box=BOX):
    """items: {n: (name, draw)} or {n: (name, draw, {label: draw})}, draw() giving the item's
    picture; it goes to <folder>/item<n>.svg with the viewBox box. An item whose look changes
    while it is in hand (the table's inventory "pictures") has its first picture on frame 1 "a1"
    and each later one on a frame of its own, under its label (<folder>/item<n>_<label>.svg)."""
    stack = art.scene.stack_item()
    symbols = {}
    for n, (_, draw, *more) in items.items():
        later = more[0] if more else {}
        first = {"picture": picture(f"{folder}/item{n}.svg", box, draw())}
        if not later:
            kids = [first]
        else:
            first["frames"] = [1, 1]
            kids = [first] + [{"picture": picture(f"{folder}/item{n}_{label}.svg", box, d()), "frames": [f, f]}
                              for f, (label, d) in enumerate(later.items(), start=2)]
        if n == stack:
            kids.append(stack_text())
        symbol = {"children": kids}
        if later:
            symbol["frames"] = 1 + len(later)
            symbol["labels"] = {"a1": 1, **{label: f for f, label in enumerate(later, start=2)}}
        symbols[art.c.item(n)] = symbol
    return symbols
