"""Writes level one's views 1 and 2: their pictures (art/pictures/level1/view1, view2) and symbol
files (art/symbols/level1/view1.json, view2.json, level_clip.json).

    python3 tools/level1art/views12/build.py

The output is committed; the game never runs this."""
import os
import shutil

import common
import level_clip
import s1_valve
import s2_tilebox
import s3_basin
import s4_drawer
import s5_chest
import v1_room
import view2 as view2_spots

VIEW1 = [(1, s1_valve), (2, s2_tilebox), (3, s3_basin), (4, s4_drawer), (5, s5_chest)]


def view1():
    symbols = {}
    for k, mod in VIEW1:
        symbols[f"L12Spot{k}"] = common.spot(k, mod.POS)
        symbols.update(mod.symbols())
    symbols["L12View1"] = v1_room.view_symbol([(k, mod.POS) for k, mod in VIEW1], {})
    common.write_symbols("view1.json", symbols)


def view2():
    common.write_symbols("view2.json", view2_spots.symbols())


def main():
    for sub in ("view1", "view2"):
        shutil.rmtree(os.path.join(common.PICTURES, "level1", sub), ignore_errors=True)
    view1()
    view2()
    common.write_symbols("level_clip.json", level_clip.symbols())


if __name__ == "__main__":
    main()
