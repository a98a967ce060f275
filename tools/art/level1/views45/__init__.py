"""Views 4 and 5, the seed wall and the garden door; picture paths are given from
art/pictures/level1 (view4/…, view5/…)."""
from artkit.svg import Folder

write = Folder("level1").write
