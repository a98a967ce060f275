"""Level two, the captain's cabin (tag 1): art/symbols/level2/README.md says what is drawn where."""
LEVEL = 2
