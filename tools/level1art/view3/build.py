"""Writes view 3 of the conservatory (the bench corner): its pictures under
art/pictures/level1/view3/ and its symbols in art/symbols/level1/view3.json.

Run: python3 tools/level1art/view3/build.py"""
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches
import basket
import bird
import cage
import cage_inner
import maze
import maze_board
import room
import vines
from kit import pic, write_symbols

SPOTS = {13: cage.AT, 14: vines.AT, 15: basket.AT, 16: maze.AT}


def spot(k):
    """Zoom spot k: the thumbnail on a1, the close-up on a2, placed so its coordinates are the stage's."""
    x, y = SPOTS[k]
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
        {"name": f"m{k}_2", "symbol": f"L12Thumb{k}", "frames": [1, 1]},
        {"name": f"m{k}_1", "symbol": f"L12Inner{k}", "frames": [2, 2], "x": -x, "y": -y}]}


def view(back):
    def at(k):
        x, y = SPOTS[k]
        return {"name": f"m{k}", "symbol": f"L12Spot{k}", "x": x, "y": y}
    return {"children": [
        pic(back["back"]),
        at(14), at(15), at(16),
        {"name": "obj26_0", "symbol": "Item12_26", "x": 200, "y": 340, "scale": 0.9, "rotation": -12},
        pic(back["rim"], mouse=False),
        {"name": "obj10_0", "symbol": "Item12_10", "x": 440, "y": 404, "scale": 0.85},
        {"name": "obj13_0", "symbol": "Item12_13", "x": 378, "y": 258, "scale": 0.8},
        at(13),
        pic(back["front"], mouse=False),
    ]}


def main():
    maze_board.check_against_scene()
    back = room.build()
    pb = basket.inner_pictures()
    pm = maze.inner_pictures()
    pm["room"] = pb["room"]  # the table stands in the same corner as the basket hangs
    syms = {
        "L12View3": view(back),
        "L12Spot13": spot(13), "L12Thumb13": cage.thumb_symbol(cage.thumb_pictures()),
        "L12Inner13": cage_inner.symbol(cage_inner.pictures()),
        "L12Spot14": spot(14), "L12Thumb14": vines.thumb_symbol(vines.thumb_pictures()),
        "L12Inner14": vines.inner_symbol(vines.inner_pictures()),
        "L12Spot15": spot(15), "L12Thumb15": basket.thumb_symbol(basket.thumb_pictures()),
        "L12Inner15": basket.inner_symbol(pb),
        "L12Spot16": spot(16), "L12Thumb16": maze.thumb_symbol(maze.thumb_pictures()),
        "L12Inner16": maze.inner_symbol(pm), "L12Rotor": maze.rotor_symbol(pm), "L12Ball": maze.ball_symbol(pm),
    }
    syms.update(bird.symbol(bird.pictures()))
    write_symbols(syms)


if __name__ == "__main__":
    main()
