#!/usr/bin/python3
"""Writes the game's sounds into art/sounds/ as OGG files: each is synthesised here (numpy),
from a fixed seed, and encoded with oggenc (vorbis-tools). Run it again after changing a
sound: `make sounds`. `--only NAME…` rewrites only those."""
import argparse
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sounds import SOUNDS, make  # noqa: E402
from synth import RATE  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "sounds")


def write_wav(path, x):
    pcm = (np.clip(x, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--only", nargs="*", help="sound names to write (default: all)")
    ap.add_argument("--out", default=OUT, help="folder for the OGG files")
    args = ap.parse_args()
    names = args.only or sorted(SOUNDS)
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        sys.exit("no such sound: " + ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            seed = zlib.crc32(name.encode())
            x = make(name, np.random.default_rng(seed))
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, x)
            ogg = os.path.join(args.out, name + ".ogg")
            # A fixed stream serial keeps the files the same from one run to the next.
            # Loops lie quietly under everything: a lower quality does not show.
            quality = "1" if name.startswith("loop_") else "3"
            subprocess.run(["oggenc", "-Q", "-q", quality, "--serial", str(seed & 0x7FFFFFFF), "-o", ogg, wav], check=True)
            print(f"{name}.ogg  {len(x) / RATE:.2f} s  {os.path.getsize(ogg) // 1024} KiB")


if __name__ == "__main__":
    main()
