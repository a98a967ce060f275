"""Level four's items, lock wheels and glyphs, and the inspection pages; pictures under
art/pictures/level4/items, level4/locks and level4/pages."""
