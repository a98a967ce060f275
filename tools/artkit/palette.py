"""Every colour of the art, named by what it is for.

A palette maps roles (`wood`, `wood_lt`, `wood_dk`, `outline`, …) to colours; a role's light and
dark tones are roles of their own, with the endings `_lt` and `_dk`. Drawing code asks for a
role (`P.wood_dk`), never writes a colour it shares with other pictures. Colours that one
picture alone uses (a bird's beak, a lining) stay in that picture's module.

    STUDIO          the shell: screens, buttons, dialogs
    CONSERVATORY    level one (tag 12); its parts below add their own material tones
    CABIN, OBSERVATORY, CLOCK_TOWER
                    the themes of levels two to four, as their carousel pictures show them
    CABIN_ROOM, CABIN_THINGS, CABIN_LOCKS
                    level two (tag 1): its room, its items and pages, its four locks' colours

A palette derived with `but()` keeps every role of its parent and changes or adds some.
"""


class Palette:
    def __init__(self, name, **roles):
        self._name = name
        self._roles = dict(roles)

    def __getattr__(self, role):
        if role.startswith("_"):
            raise AttributeError(role)
        try:
            return self._roles[role]
        except KeyError:
            raise AttributeError(f"the palette {self._name} has no role '{role}'") from None

    def but(self, name, **changes):
        """A palette with every role of this one, some of them changed or added."""
        return Palette(name, **{**self._roles, **changes})

    def tones(self, role):
        """The role, its light and its dark tone: (colour, light, dark)."""
        return getattr(self, role), getattr(self, role + "_lt"), getattr(self, role + "_dk")

    def roles(self):
        return dict(self._roles)

    def __repr__(self):
        return f"Palette({self._name}, {len(self._roles)} roles)"


# ---------------------------------------------------------------- the shell

STUDIO = Palette(
    "studio",
    ink="#2b2118",                                              # outlines, text on light
    night="#1f2a44", night_dk="#161e33", night_lt="#2c3a5c",    # backgrounds
    teal="#24525c", teal_lt="#2f6b77", teal_dk="#183a42",       # panels
    cream="#f4ead5", cream_lt="#fffaf0", cream_dk="#d9c9a8",    # panel faces, text on dark
    orange="#f08a3c", orange_lt="#f6a766", orange_dk="#c4652a",  # main buttons
    yellow="#ffd166", yellow_dk="#d9a93f",                      # highlights, stars
    red="#d1495b", red_lt="#e06877", red_dk="#a3333f",          # warnings, close
    grey="#9a9488", grey_lt="#b3ada0", grey_dk="#746f65",       # switched off
)

# ---------------------------------------------------------------- level one, the conservatory

CONSERVATORY = Palette(
    "conservatory",
    ink=STUDIO.ink,
    deep="#2f6b3e", leaf="#4f9d5b", fresh="#8cc47a",            # the plants, darkest first
    outline="#1f4d2c",                                          # the plants' own outline
    teal="#2a9d8f",                                             # the fountain's mosaic, the bird
    iron="#1f6b64",                                             # the painted iron of the glass house
    terra="#c8643b", terra_lt="#d97a4f", terra_dk="#8e3f22",    # pots, skirting
    cream="#efe6d2",                                            # stone, floor tiles
    glass="#d3f0ea",                                            # the panes
    brass="#d4a93a",                                            # fittings
)

# The walls of level one were drawn in three parts whose material tones differ by a shade; each
# part keeps its own tones, so that the room looks exactly as it was drawn.

# views 1 and 2: the fountain wall and the potting wall, with their close-ups
FOUNTAIN_WALLS = CONSERVATORY.but(
    "fountain and potting walls",
    teal_dk="#1d6e64", iron_dk="#174f4a",
    stone="#e4d8bf", stone_dk="#b9a987", stone_ln="#8a7b62",    # dressed stone
    brass_lt="#ecc867", brass_dk="#8f6b1c",
    copper="#c27a45", copper_dk="#7d4622",                      # the fountain's pipe and mask
    wood="#a8703f", wood_lt="#c48a52", wood_dk="#6b4223",
    rust="#9b4d2a", slate="#3d4a4f",
    water="#7fd3d6", water_lt="#c9f3f0",
    brick="#b8573a", brick_lt="#c96a4a", mortar="#e0cdb0",
)

# view 3: the bench corner, with its close-ups
BENCH_CORNER = CONSERVATORY.but(
    "bench corner",
    teal_dk="#1f6b64", teal_lt="#6cc4b8",
    stone="#efe6d2", stone_dk="#d6c8aa",
    brass_lt="#ecc95f", brass_dk="#8a6a1c",
    wood="#a86b3c", wood_lt="#c98d57", wood_dk="#6e4424", wood_ink="#472a14",
    brick="#b65a3c", brick_lt="#c96d4c", brick_dk="#7d3a22", mortar="#d9c7a6",
    steel="#c9d1d3", steel_dk="#59656a",
    cloth="#efe6d2", cloth_dk="#cbbd9b",
)

# views 4 and 5: the seed wall and the garden door, with their close-ups
GARDEN_WALLS = CONSERVATORY.but(
    "seed wall and garden door",
    cream_dk="#d8cbb0", iron_dk="#154843",
    brass_lt="#ecc95e", brass_dk="#8a6a1c",
    wood="#a86b3c", wood_lt="#c4874f", wood_dk="#6b3f1f",
    soil="#6b4a32", soil_lt="#8a6446", soil_dk="#4a3222",
    rose="#d1495b", rose_dk="#8e2a38",
    sun="#ffd166", sky="#bfe6f5",
)

# The items, the lock wheels and the inspection pages: things keep their natural colours, each
# with a light and a dark tone. An item's iron is bare metal, not the glass house's paint.
CONSERVATORY_THINGS = CONSERVATORY.but(
    "items and pages",
    white="#ffffff", lead="#6b6f78",
    brass_lt="#ecc95e", brass_dk="#9c7420",
    gold="#f5c73a", gold_lt="#ffe583", gold_dk="#b8860f",
    steel="#aab6bd", steel_lt="#dde4e7", steel_dk="#6d7a82",
    iron="#56626d", iron_lt="#7f8c96", iron_dk="#343d45",
    wood="#a8693a", wood_lt="#c98a55", wood_dk="#6e4020",
    paper="#f3ead6", paper_dk="#d6c6a2",
    kraft="#c9a06a", kraft_lt="#ddbb8a", kraft_dk="#8f6a3a",
    red="#d1495b", red_lt="#e67383", red_dk="#9e2f3f",
    orange="#f08a3c", orange_dk="#b85e1e",
    blue="#3f73b8", blue_lt="#6d98d4", blue_dk="#274c80",
    copper="#c07040", copper_lt="#dc9465", copper_dk="#7f4322",
)

# Each combination lock of level one has its own colour (with a light and a dark tone): its
# wheels, its glyphs and the frame of its clue wear it, so a clue names its lock.
CONSERVATORY_LOCKS = {
    "5": Palette("lock 5, shapes", lock="#e0608a", lock_lt="#f5a3bf", lock_dk="#8c2a4a"),
    "9": Palette("lock 9, dice", lock="#3f73b8", lock_lt="#86acdf", lock_dk="#1f4272"),
    "19": Palette("lock 19, numerals", lock="#8b5cb5", lock_lt="#bb98da", lock_dk="#4d2c6d"),
    "20": Palette("lock 20, digits", lock="#f2c230", lock_lt="#ffe58a", lock_dk="#8a6508"),
    "27": Palette("lock 27, arrows", lock="#ef7a30", lock_lt="#f8ad78", lock_dk="#8c3f10"),
}

# ---------------------------------------------------------------- levels two to four

CABIN = Palette(
    "captain's cabin",
    ink=STUDIO.ink,
    navy="#2e4677", navy_dk="#1d2b4f", navy_ln="#24395f", sea="#4d6fa8",
    brass="#c9a23f", brass_dk="#8a6a22",
    cream="#efe3c2", cream_dk="#cdbf9c",
    red="#b8393a", red_dk="#7e2624",
)

# Level two, the cabin as the carousel shows it: navy planking, mahogany red furniture, brass
# fittings, cream canvas and paper, sea blue glass, a plum deck. Items keep natural colours.
CABIN_ROOM = CABIN.but(
    "cabin room",
    navy_lt="#3b5890",
    brass_lt="#e3c267",
    red_lt="#cf5a50",
    cream_lt="#fbf4e0",
    sea_lt="#8fb1dd", sea_dk="#2f4d80",
    deck="#3a3148", deck_lt="#4a3f5a", deck_dk="#241d2e",
    glow="#ffd166",
)

CABIN_THINGS = CABIN_ROOM.but(
    "cabin items and pages",
    steel="#aab6bd", steel_lt="#dde4e7", steel_dk="#5e6b73",
    wood="#a8693a", wood_lt="#c98a55", wood_dk="#6e4020",
    canvas="#d9c7a0", canvas_dk="#a8956d",
    paper="#f3ead6", paper_dk="#d6c6a2",
    green="#4f9d5b", green_dk="#2f6b3e",
)

# Each wheel lock of the cabin has its own colour: its wheels, its glyphs and its clue wear it.
CABIN_LOCKS = {
    "3": Palette("lock 3, compass arrows", lock="#2a9d8f", lock_lt="#7fd3c6", lock_dk="#17544c"),
    "7": Palette("lock 7, signal flags", lock="#d1495b", lock_lt="#f0a0a8", lock_dk="#7e2230"),
    "13": Palette("lock 13, sea signs", lock="#8b5cb5", lock_lt="#c4a6e0", lock_dk="#4d2c6d"),
    "14": Palette("lock 14, digits", lock="#ec8a3a", lock_lt="#f8bd84", lock_dk="#8c4512"),
}

OBSERVATORY = Palette(
    "observatory",
    ink=STUDIO.ink,
    midnight="#141833", dusk="#2a2350", violet="#4a3276", lilac="#7a5cb0",
    gold="#e0b44a", gold_dk="#a67c2a",
    parchment="#f3e7c9",
)

CLOCK_TOWER = Palette(
    "clock tower",
    ink=STUDIO.ink,
    stone="#7d8089", stone_lt="#a4a7ae", stone_dk="#55585f",
    copper="#b87333", copper_dk="#7f4a1f",
    amber="#f0a93a", amber_lt="#ffd79a",
)

# ---------------------------------------------------------------- level three, the observatory

# The dome at night: midnight sky, dusk and violet walls, lilac light, gold fittings, parchment
# charts; mahogany furniture and blued iron machinery. Each lock wears a colour of its own.
OBSERVATORY_ROOM = OBSERVATORY.but(
    "observatory room",
    outline="#0e0f24",
    midnight_lt="#232a55",
    dusk_lt="#3a3068", dusk_dk="#1c1738",
    violet_lt="#5d4290", violet_dk="#33235a",
    lilac_lt="#a58ad6", lilac_dk="#52397f",
    gold_lt="#f4d27e",
    parchment_dk="#d8c69c",
    wood="#7a4530", wood_lt="#9c5f42", wood_dk="#4b2719",
    iron="#3d4466", iron_lt="#5a648e", iron_dk="#262b45",
    glass="#bfe3f0", glass_dk="#7fb3c9",
    star="#ffe89a",
)

# The locks of level three, (colour, light, dark): digits, compass, lamps, Greek letters, moons,
# zodiac, Roman numerals, sky signs.
OBSERVATORY_LOCKS = {
    "1": ("#d9823b", "#f2aa6a", "#8a4a17"),
    "4": ("#2fa39a", "#63cbc1", "#17625c"),
    "5": ("#d9484f", "#ee7d82", "#8a2327"),
    "7": ("#a07ee0", "#c6adf2", "#5b3f94"),
    "9": ("#6fa8e0", "#a3c9f0", "#2f5f93"),
    "13": ("#e46aa0", "#f29cc2", "#93305e"),
    "15": ("#63b35a", "#93d48b", "#2f6f2a"),
    "24": ("#f2cc3c", "#f8e27f", "#9a7a12"),
}

# ---------------------------------------------------------------- level four, the clock tower

# The tower room: grey-blue stone, dark oak, the clockwork's copper and brass, the amber glass of
# the great dial, blackened iron. Views, close-ups and the carousel's picture share it.
TOWER = CLOCK_TOWER.but(
    "clock tower room",
    stone_ln="#63666e", stone_bg="#6b6e77",
    oak="#7a4e2d", oak_lt="#9c6a41", oak_dk="#4d2f19",
    copper_lt="#d99457",
    brass="#d4a93a", brass_lt="#ecc95e", brass_dk="#8a6a1c",
    amber_dk="#b8741c",
    iron="#3d4148", iron_lt="#5d636c", iron_dk="#24272c",
    night="#1c2236", night_lt="#2c3656",
)

# The items and the inspection pages: things in their natural colours, each with its tones.
TOWER_THINGS = TOWER.but(
    "clock tower items",
    white="#ffffff",
    steel="#aab6bd", steel_lt="#dde4e7", steel_dk="#6d7a82",
    gold="#f5c73a", gold_lt="#ffe583", gold_dk="#b8860f",
    paper="#f3ead6", paper_dk="#d6c6a2",
    red="#c8424f", red_lt="#e06877", red_dk="#8e2a38",
    green="#4f9d5b", green_dk="#2f6b3e",
    rope="#c9a06a", rope_lt="#ddbb8a", rope_dk="#8f6a3a",
    sack="#b89b6a", sack_dk="#7d6540",
    wax="#b8393a", wax_dk="#7e2624",
    candle="#f3e7c9", flame="#ffb43a",
)

# Each wheel lock of the tower has its own colour, worn by its wheels and by the clue that names it.
TOWER_LOCKS = {
    "4": Palette("lock 4, moon phases", lock="#5b8fd0", lock_lt="#a9c8ef", lock_dk="#2b4f86"),
    "10": Palette("lock 10, shapes", lock="#3fa37a", lock_lt="#8fd6b5", lock_dk="#1d6247"),
    "22": Palette("lock 22, numerals", lock="#c8424f", lock_lt="#ee8d96", lock_dk="#7e1f2a"),
}
