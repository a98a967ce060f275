"""Writes the shell's pictures (art/pictures/shell) and its generated symbol files.

    python3 tools/shellart/build.py            # pictures; symbol files only where missing
    python3 tools/shellart/build.py --markers  # also rewrite the inventory marker symbols

Needs python3-fonttools for the title lettering. The output is committed; the game never runs
this."""
import sys

import buttons
import hallway
import room_cabin
import room_clocktower
import room_conservatory
import room_observatory
import screens_game
import screens_overlay
import screens_start
import inventory

MODULES = [buttons, hallway, room_conservatory, room_cabin, room_observatory, room_clocktower,
           screens_start, screens_game, screens_overlay]


def main():
    for m in MODULES:
        m.build()
    inventory.build(force="--markers" in sys.argv)


if __name__ == "__main__":
    main()
