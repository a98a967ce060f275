"""Level three, the observatory (tag 2): art/symbols/level3/README.md says what is drawn where."""
LEVEL = 3
