#!/usr/bin/python3
"""Compares two folders of headless screenshots pixel by pixel (a developer's tool; needs
python3-pil).

    tools/compare_shots.py BEFORE AFTER

Walks BEFORE for *.png, pairs each with the same path under AFTER, and prints one line per
picture that differs (how many pixels, the box around them), then a summary. Exits 1 when any
picture differs or is missing on either side."""
import os
import sys

from PIL import Image, ImageChops


def pngs(root):
    out = set()
    for folder, _, files in os.walk(root):
        out.update(os.path.relpath(os.path.join(folder, f), root) for f in files if f.endswith(".png"))
    return out


def differing_pixels(a, b):
    diff = ImageChops.difference(a.convert("RGBA"), b.convert("RGBA"))
    box = diff.getbbox()
    if not box:
        return 0, None
    mask = diff.convert("L").point(lambda v: 255 if v else 0)
    return sum(1 for v in mask.getdata() if v), box


def main(before, after):
    left, right = pngs(before), pngs(after)
    same, changed = 0, 0
    for rel in sorted(left & right):
        a, b = Image.open(os.path.join(before, rel)), Image.open(os.path.join(after, rel))
        if a.size != b.size:
            print(f"{rel}: size {a.size} against {b.size}")
            changed += 1
            continue
        n, box = differing_pixels(a, b)
        if n:
            print(f"{rel}: {n} pixels differ in {box}")
            changed += 1
        else:
            same += 1
    for rel in sorted(left - right):
        print(f"{rel}: only in {before}")
    for rel in sorted(right - left):
        print(f"{rel}: only in {after}")
    missing = len(left ^ right)
    print(f"{same} identical, {changed} differ, {missing} on one side only")
    return 1 if changed or missing else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
