"""Level three's 28 items, the lock wheels and their glyphs, the picture tiles of spot 8 and
the inspection pages."""
