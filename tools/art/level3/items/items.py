"""Level three's 28 items: one picture each (about 60 × 60, centred on the origin) and the
symbols Item2_1 … Item2_28 that place them. Item 4, the crystal planet, has four pieces and
carries the count text of its slot."""
from artkit.items import item_symbols

from . import things as t
from . import tools_ as o

ITEMS = {
    1: ("screwdriver", o.screwdriver),
    2: ("star almanac", t.almanac),
    3: ("brass cog", o.cog),
    4: ("crystal planet", t.crystal_planet),
    5: ("lantern", t.lantern),
    6: ("light bulb", t.bulb),
    7: ("star tin", t.tin),
    8: ("zodiac card", t.zodiac_card),
    9: ("brass key", o.brass_key),
    10: ("spyglass without its lens", t.spyglass, {"a2": t.spyglass_with_lens}),  # the lens goes in on its page
    11: ("lens", t.lens),
    12: ("brass cylinder", t.brass_cylinder),
    13: ("scissors", o.scissors),
    14: ("dial knob", o.dial_knob),
    15: ("battery", t.battery),
    16: ("strongbox", t.strongbox, {"a2": t.strongbox_open}),  # opened on its page
    17: ("postcard", t.postcard),
    18: ("lift lever", o.lever),
    19: ("pendulum", o.pendulum),
    20: ("crank handle", o.crank),
    21: ("spoked handle", o.spoked_handle),
    22: ("eyepiece", t.eyepiece),
    23: ("star token", t.star_token),
    24: ("silver key", o.silver_key),
    25: ("star box", t.star_box, {"a2": t.star_box_open}),  # opened on its page
    26: ("winding key", o.winding_key),
    27: ("ladder hook", o.ladder_hook),
    28: ("oil can", o.oil_can),
}

BOX = (-34, -34, 68, 68)


def build(art):
    return item_symbols(art, "level3/items", ITEMS, BOX)
