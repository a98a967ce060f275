"""The shell's art: the start-up screens, the carousel with its four room pictures, the bars,
the inventory panel, the dialogs, the finish page and the buttons. Pictures go to
art/pictures/shell; the symbol files beside the generated ones in art/symbols/shell are written
by hand (art/symbols/shell/README.md)."""
from artkit.svg import Folder

write = Folder("shell").write
