"""The cabin's twenty items: one picture each (60 × 60, centred on the origin) and the symbols
Item1_1 … Item1_20 that place them; the medallion quarter's slot carries the count of quarters
in hand."""
from artkit.items import item_symbols

from . import draw_things as t, draw_tools as o

ITEMS = {
    1: ("magnifying glass", o.magnifier),
    2: ("ditty bag", t.ditty_bag, {"a2": t.ditty_bag_open}),  # the spike undoes its knot on its page
    3: ("brass cabin key", t.brass_key),
    4: ("quarter of the compass-rose medallion", t.medallion_quarter),
    5: ("marlinspike", o.marlinspike),
    6: ("scissors", o.scissors),
    7: ("clock pendulum", o.pendulum),
    8: ("screwdriver", o.screwdriver),
    9: ("crank handle", o.crank),
    10: ("oil can", o.oil_can),
    11: ("matchbox", t.matchbox),
    12: ("sealed letter", t.letter, {"a2": t.letter_open}),  # its page opens it
    13: ("hammer", o.hammer),
    14: ("magic-lantern slide", t.lantern_slide),
    15: ("log book", t.log_book),
    16: ("biscuit tin", t.biscuit_tin, {"a2": t.biscuit_tin_open}),  # its lid comes off on its page
    17: ("casket", t.casket, {"a2": t.casket_open}),  # its lid lifts on its page
    18: ("cage key", t.cage_key),
    19: ("ship's biscuit", t.ship_biscuit),
    20: ("firing cartridge", t.cartridge),
}


def build(art):
    return item_symbols(art, "level2/items", ITEMS)
