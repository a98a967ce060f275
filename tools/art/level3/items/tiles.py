"""The tiles of spot 8's swap puzzle, L2Tile8: frame f shows the strip of the sky picture that
belongs where the table's answer wants picture f, so the picture is whole only when solved."""
from artkit.svg import picture, rect

from .sky_picture import H, STRIPS, W, sky

TILE_W = W / STRIPS


def strip(p):
    """Strip p (1 = leftmost) of the picture, as its own picture centred on its origin."""
    x0 = (p - 1) * TILE_W
    parts = [sky(), rect(x0 + 1, 1, TILE_W - 2, H - 2, stroke="#0e0f24", sw=3)]
    return picture(f"level3/tiles/tile_strip{p}.svg", (x0, 0, TILE_W, H), parts)


def build(art):
    swap = art.scene.swaps["8"]
    answer = swap.answer                 # tile i must show picture answer[i - 1]
    kids = []
    for f in range(1, swap.tiles + 1):
        place = answer.index(f) + 1      # picture f belongs at place `place`: it shows that strip
        kids.append({"picture": strip(place), "frames": [f, f], "x": -(place - 1) * TILE_W - TILE_W / 2, "y": -H / 2})
    return {art.c.tile("8"): {"frames": swap.tiles, "children": kids}}
