"""Level two's twenty items, the wheels and glyphs of its four locks, and its five inspection
pages; pictures under art/pictures/level2/items, …/locks, …/pages."""
