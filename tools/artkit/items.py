"""A level's item symbols Item<tag>_<n>: the item's picture, centred on its origin, and on the
stackable item (the scene table says which) the count its panel slot shows."""
from .contract import stack_text
from .svg import picture

BOX = (-30, -30, 60, 60)


def item_symbols(art, folder, items, box=BOX):
    """items: {n: (name, draw)}, draw() giving the item's picture; it goes to
    <folder>/item<n>.svg with the viewBox box."""
    stack = art.scene.stack_item()
    symbols = {}
    for n, (_, draw) in items.items():
        kids = [{"picture": picture(f"{folder}/item{n}.svg", box, draw())}]
        if n == stack:
            kids.append(stack_text())
        symbols[art.c.item(n)] = {"children": kids}
    return symbols
