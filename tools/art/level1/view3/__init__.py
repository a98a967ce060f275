"""View 3, the bench corner: its pictures go to art/pictures/level1/view3."""
from artkit.svg import Folder

write = Folder("level1/view3").write
