"""The inspection window L12InWind (page j on frame j holding in_<j>, "empty" after the last)
and the eight page clips. While a page is open a dim covers the play area, so the view's arrows
and spots wait until the window is closed."""
from artkit.symbols import box

from . import pages_book_jar, pages_lantern_parcel, pages_music_watch, pages_note_box

MAKERS = [pages_note_box.page1, pages_note_box.page2, pages_book_jar.page3, pages_book_jar.page4,
          pages_lantern_parcel.page5, pages_lantern_parcel.page6, pages_music_watch.page7, pages_music_watch.page8]


def build(art):
    pages = art.scene.pages
    dim = box(0, 0, 800, 480, "#10211a", alpha=0.6, frames=[1, pages])
    symbols = {art.c.window: art.c.window_clip(pages, under=[dim])}
    for make in MAKERS:
        symbols.update(make(art))
    return symbols
