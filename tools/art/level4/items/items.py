"""Level four's 27 items: one picture each (60 × 60, centred on the origin) and the symbols
Item3_1 … Item3_27 that place them (panel slots, the flying picture, every pickup)."""
from artkit.items import item_symbols

from . import items_keys as k, items_things as t, items_tools as o

ITEMS = {
    1: ("brass cog", t.cog),
    2: ("green toolbox with a padlock", t.toolbox, {"a2": t.toolbox_open}),  # its page takes the padlock off
    3: ("little brass key", k.brass_key),
    4: ("great iron door key", k.door_key),
    5: ("crank handle", o.crank),
    6: ("oil can", o.oil_can),
    7: ("carved cuckoo", t.cuckoo),
    8: ("letter opener", o.letter_opener),
    9: ("screwdriver", o.screwdriver),
    10: ("pendulum bob", t.pendulum_bob),
    11: ("candle", t.candle),
    12: ("sealed envelope", t.envelope, {"a2": t.envelope_open}),  # its page breaks the seal
    13: ("star key", k.star_key),
    14: ("pine-cone weight", t.pine_cone),
    15: ("lantern lens", t.lens),
    16: ("wired casket", t.casket, {"a2": t.casket_open}),  # its page cuts the wire
    17: ("pliers", o.pliers),
    18: ("bell clapper", t.clapper),
    19: ("butterfly winding key", k.winding_key),
    20: ("tied sack", t.sack, {"a2": t.sack_open}),  # its page cuts the cord
    21: ("crowbar", o.crowbar),
    22: ("pocket knife", o.pocket_knife),
    23: ("iron hook", o.hook),
    24: ("spanner", o.spanner),
    25: ("pocket watch", t.pocket_watch),
    26: ("valve wheel", t.valve_wheel),
    27: ("coil of rope", t.rope),
}


def build(art):
    return item_symbols(art, "level4/items", ITEMS)
