"""Writes level one's items, lock wheels and inspection pages: the pictures under
art/pictures/level1/{items,locks,pages}/ and the symbol files items.json, locks.json and
pages.json in art/symbols/level1/.

    /usr/bin/python3 tools/level1art/items/build.py

Needs python3-fonttools (the digits are outlined from the shipped font). The output is
committed; the game never runs this."""
import json
import os

import items
import locks
import pages
from kit import SYMBOLS

PARTS = {"items.json": items.build, "locks.json": locks.build,
         "pages.json": pages.build}


def dump(symbols):
    """One symbol a block, one child a line: diffs stay readable."""
    out = ['{\n  "symbols": {']
    names = list(symbols)
    for i, name in enumerate(names):
        s = dict(symbols[name])
        children = s.pop("children", [])
        head = json.dumps(s)[1:-1]
        lines = [f'    "{name}": {{' + (head + ", " if head else "") + '"children": [']
        lines += ["      " + json.dumps(c) + ("," if j < len(children) - 1 else "") for j, c in enumerate(children)]
        lines.append("    ]}" + ("," if i < len(names) - 1 else ""))
        out.append("\n".join(lines))
    out.append("  }\n}\n")
    return "\n".join(out)


def main():
    for file, make in PARTS.items():
        with open(os.path.join(SYMBOLS, file), "w") as fh:
            fh.write(dump(make()))


if __name__ == "__main__":
    main()
