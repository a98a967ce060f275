#!/usr/bin/env python3
"""Names every test that a CTest run skipped, with the reason it gave, from the run's JUnit file.

    tests/skips.py RESULTS.xml [TITLE]

Prints one line per skipped test (or that none was skipped); exits 0 either way, 1 when the file
cannot be read (the run did not get as far as writing it).
"""
import re
import sys
import xml.etree.ElementTree as ET


def reason(case):
    out = (case.findtext("system-out") or "").splitlines()
    for i, line in enumerate(out):
        if re.match(r"\s*skipped:", line, re.I):
            return line.strip()[len("skipped:"):].strip()
        if line.rstrip().endswith(": Skipped") and i + 1 < len(out) and out[i + 1].strip():
            return out[i + 1].strip()  # GoogleTest: "file:line: Skipped", then the message
    skipped = case.find("skipped")
    return skipped.get("message", "") if skipped is not None else ""


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    title = sys.argv[2] if len(sys.argv) > 2 else "this run"
    try:
        cases = ET.parse(sys.argv[1]).getroot().iter("testcase")
    except (OSError, ET.ParseError) as e:
        print(f"{title}: no test results to read ({e})")
        return 1
    skipped = [c for c in cases if c.get("status") == "notrun" or c.find("skipped") is not None]
    if not skipped:
        print(f"{title}: no test was skipped")
    for c in skipped:
        print(f"{title}: SKIPPED {c.get('name')}: {reason(c)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
