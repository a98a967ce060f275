"""Level one, the conservatory (tag 12): art/symbols/level1/README.md says what is drawn where.

The folders follow the parts of the room: views12 (the fountain wall and the potting wall),
view3 (the bench corner), views45 (the seed wall and the garden door), items (the 32 items, the
lock wheels and glyphs, the inspection pages). Each part has its own palette in
artkit/palette.py."""
LEVEL = 1
