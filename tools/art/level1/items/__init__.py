"""Level one's items, lock wheels and glyphs, and the inspection pages; picture paths are given
from art/pictures (level1/items/…, level1/locks/…, level1/pages/…)."""
from artkit.svg import picture as write  # noqa: F401
