"""The inspection window L1InWind (page j on frame j holding in_<j>, "empty" after the last) and
its five page clips. While a page is open a dim covers the play area, so the view's arrows and
spots wait until the window is closed."""
from artkit.symbols import box

from . import pages_bag_casket as bc, pages_letter_book as lb

MAKERS = [bc.page1, bc.page2, lb.page3, lb.page4, lb.page5]


def build(art):
    pages = art.scene.pages
    dim = box(0, 0, 800, 480, "#0b1226", alpha=0.6, frames=[1, pages])
    symbols = {art.c.window: art.c.window_clip(pages, under=[dim])}
    for make in MAKERS:
        symbols.update(make(art))
    return symbols
