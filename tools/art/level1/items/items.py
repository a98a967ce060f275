"""Level one's 32 items: one picture each (60 × 60, centred on the origin) and the symbols
Item12_1 … Item12_32 that place them; the items that their pages open while they stay in hand
have their later looks too (the table's inventory "pictures")."""
from artkit.items import item_symbols

from . import items_keys as k, items_opened as u, items_things as t, items_tools as o

ITEMS = {
    1: ("glass lens", t.lens),
    2: ("left half of the sun medallion", lambda: t.sun_half(-1)),
    3: ("carved puzzle box", t.puzzle_box, {"a2": u.puzzle_box_open}),
    4: ("tiny key", k.tiny_key),
    5: ("pocket watch", t.pocket_watch, {"a2": u.watch_open}),
    6: ("glass jar", t.jar, {"a2": u.jar_open}),
    7: ("right half of the sun medallion", lambda: t.sun_half(1)),
    8: ("seed bag", t.seed_bag),
    9: ("rolled note", t.rolled_note, {"a2": u.note_unrolled}),
    10: ("screwdriver", o.screwdriver),
    11: ("crowbar", o.crowbar),
    12: ("gardening gloves", o.gloves),
    13: ("pruning shears", o.shears),
    14: ("candle", t.candle),
    15: ("pencil", o.pencil),
    16: ("cage key", k.cage_key),
    17: ("golden door key", k.golden_key),
    18: ("oil can", o.oil_can),
    19: ("valve wheel", o.valve_wheel),
    20: ("music box", t.music_box, {"a2": u.music_box_open}),
    21: ("brass key", k.brass_key),
    22: ("notebook", t.notebook),
    23: ("lantern", t.lantern, {"a2": u.lantern_glazed, "a3": u.lantern_lit}),
    24: ("sealed parcel", t.parcel, {"a2": u.parcel_open}),
    25: ("drawer key", k.drawer_key),
    26: ("trowel", o.trowel),
    27: ("brass cog", o.cog),
    28: ("watering can", o.watering_can),
    29: ("hex key", k.hex_key),
    30: ("scissors", o.scissors),
    31: ("magnet", o.magnet),
    32: ("winding key", k.winding_key),
}


def build(art):
    return item_symbols(art, "level1/items", ITEMS)
