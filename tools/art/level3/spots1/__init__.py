"""View 1's spots: the digit box (1), the desk drawer (2), the crate (3), the compass box (4) and
the ten-switch board (5)."""
