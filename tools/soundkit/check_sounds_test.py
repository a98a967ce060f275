#!/usr/bin/python3
"""The sound check finds the faults it is there for: each case spoils one of the game's files
with ffmpeg and expects the check to name that file and that figure."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sounds as check  # noqa: E402

# (what is spoilt, file, ffmpeg filter, words the one miss must hold)
CASES = [
    ("a small sound made loud", "wheel", "volume=12dB", "wheel: short-term loudness"),
    ("a loop quieter than the others", "loop_cabin", "volume=-3dB", "loop_cabin: integrated loudness"),
    ("a hum a phone cannot play", "door", "aeval='val(0)+0.15*sin(2*PI*70*t)'", "of its energy below 150 Hz"),
    ("an effect that starts mid-wave", "tap", "atrim=start=0.004", "tap: its start"),
    ("a tail cut short", "drop_ok", "atrim=end=0.4", "drop_ok: its tail is cut"),
    ("a peak above the range", "pickup", "volume=4dB,alimiter=limit=0.99:level=false", "pickup: peak"),
    ("a loop cut short of its wrap", "loop_cabin", "atrim=end=11.5", "loop_cabin: the wrap bends"),
]


def spoil(src, dst, chain):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", src, "-af", chain, "-c:a", "libvorbis", "-q:a", "3", dst],
                   check=True)


def main():
    names = sorted(f[:-4] for f in os.listdir(check.SOUNDS) if f.endswith(".ogg"))
    good = {n: check.measure(n, os.path.join(check.SOUNDS, n + ".ogg")) for n in names}
    failures = []
    if check.misses(list(good.values())):
        failures.append("the game's own sounds miss: " + "; ".join(check.misses(list(good.values()))))
    with tempfile.TemporaryDirectory() as tmp:
        for what, name, chain, words in CASES:
            path = os.path.join(tmp, name + ".ogg")
            spoil(os.path.join(check.SOUNDS, name + ".ogg"), path, chain)
            found = check.misses([check.measure(name, path) if n == name else m for n, m in good.items()])
            named = [line for line in found if line.startswith(name + ":")]
            if not any(words in line for line in named):  # the one spoilt file, that figure
                failures.append(f"{what}: expected a miss with '{words}', got {found}")
            print(f"{what}: {named}")
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
