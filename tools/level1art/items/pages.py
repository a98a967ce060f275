"""The inspection window L12InWind (page j on frame j holding in_<j>, "empty" after the last)
and the eight page clips. While a page is open a dim covers the play area, so the view's arrows
and spots wait until the window is closed."""
import pages_book_jar
import pages_lantern_parcel
import pages_music_watch
import pages_note_box

PAGES = 8
MAKERS = [pages_note_box.page1, pages_note_box.page2, pages_book_jar.page3, pages_book_jar.page4,
          pages_lantern_parcel.page5, pages_lantern_parcel.page6, pages_music_watch.page7, pages_music_watch.page8]


def window():
    labels = {f"a{j}": j for j in range(1, PAGES + 1)}
    labels["empty"] = PAGES + 1
    children = [{"shape": {"rect": [0, 0, 800, 480], "fill": "#10211a"}, "alpha": 0.6, "frames": [1, PAGES]}]
    children += [{"name": f"in_{j}", "symbol": f"L12Page{j}", "frames": [j, j]} for j in range(1, PAGES + 1)]
    return {"frames": PAGES + 1, "labels": labels, "children": children}


def build():
    symbols = {"L12InWind": window()}
    for make in MAKERS:
        symbols.update(make())
    return symbols
