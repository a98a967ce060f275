"""The art's fonts cut down to the glyphs the game can draw, for the browser's download.

    subset_fonts.py OUT_DIR FONT.ttf... --text DIR...

Every character of the files under the --text folders (the art's symbols, the level tables, the
game's sources) is kept, and all of printable ASCII besides, so that a clock, a score or a line
the code puts together still finds its digits and letters. Needs python3-fonttools."""
import logging
import os
import sys

from fontTools import subset

TEXT_FILES = (".json", ".txt", ".cpp", ".h")


def characters(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)} | {"\u2026", "\u00a0"}
    for folder in folders:
        walk = os.walk(folder) if os.path.isdir(folder) else [(os.path.dirname(folder), [], [os.path.basename(folder)])]
        for base, _, names in walk:
            for name in names:
                if name.endswith(TEXT_FILES):
                    with open(os.path.join(base, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(ch for ch in f.read() if ch >= " ")
    return "".join(sorted(chars))


def main(argv):
    split = argv.index("--text")
    out, fonts, folders = argv[0], argv[1:split], argv[split + 1:]
    os.makedirs(out, exist_ok=True)
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    options = subset.Options()
    options.layout_features = ["kern", "liga", "calt", "locl", "mark", "mkmk"]
    options.hinting = False  # the browser's rasteriser draws them unhinted at any size
    options.name_IDs = ["*"]  # the licence's own lines stay with the font
    options.notdef_outline = True
    text = characters(folders)
    for font_file in fonts:
        font = subset.load_font(font_file, options)
        sub = subset.Subsetter(options)
        sub.populate(text=text)
        sub.subset(font)
        subset.save_font(font, os.path.join(out, os.path.basename(font_file)), options)


if __name__ == "__main__":
    main(sys.argv[1:])
