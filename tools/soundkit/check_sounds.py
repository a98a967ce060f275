#!/usr/bin/python3
"""Measures every sound of art/sounds/ as a small phone speaker would play it and checks it
against the targets that art/README.md sets: loudness with a real EBU R128 meter (ffmpeg's
ebur128 filter), the share of energy below 150 Hz, the loss through a 300 Hz high-pass, the
peak, and the edges (effects start and end on zero and decay before they end; loops join
without a seam). Prints one row of figures per file and, for each figure that misses, one line
naming the file and the figure; exits 1 if any does. `--table` prints the figures only."""
import argparse
import os
import re
import subprocess
import sys

import numpy as np

RATE = 44100
HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.join(HERE, "..", "..", "art", "sounds")

# ---- the targets (art/README.md, "Sounds")
LOOP_SPREAD_LU = 1.0         # every loop's integrated loudness within this of the others
EFFECT_BAND_LU = 8.0         # every effect's short-term loudness within one band this wide
SMALL = ("click", "tap", "wheel")  # tapped often: in the band's lower half
LOW_HZ, LOW_SHARE = 150.0, 0.30    # at most this share of the energy below LOW_HZ
HIGHPASS_HZ, HIGHPASS_LOSS_DB = 300.0, 6.0
EFFECT_PEAK_DB = (-9.0, -4.0)
LOOP_PEAK_DB = (-24.0, -12.0)
EDGE_MS = 0.25               # an effect's first and last EDGE_MS stay near zero (its fades)
EDGE_SHARE = 0.15            # of the sound's peak
TAIL_DB = -40.0              # the last 10 ms before the end fade, against the loudest 10 ms
FADE_MS = 5.0                # the longest end fade
SEAM = 2.0                   # a loop's wrap bends at most this much more than its 99.9th percentile


def is_loop(name):
    return name.startswith("loop_")


def decode(path):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "f32le", "-ac", "1", "-ar", str(RATE), "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(float)


def meter(path, highpass=False):
    """(integrated LUFS, loudest short-term LUFS, sample peak dBFS) of the file, padded with
    3 s of silence so that a short effect fills one whole short-term window."""
    chain = (f"highpass=f={HIGHPASS_HZ:g}," if highpass else "") + "apad=pad_dur=3,ebur128=peak=sample"
    log = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", chain, "-f", "null", "-"],
                         check=True, capture_output=True, text=True).stderr
    short = [float(v) for v in re.findall(r"\bS:\s*(-?[\d.]+)", log)]
    summary = log[log.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s*(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s*(-?[\d.]+|-inf) dBFS", summary).group(1))
    return integrated, max(short), peak


def low_share(x):
    power = np.abs(np.fft.rfft(x)) ** 2
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    return float(power[f < LOW_HZ].sum() / max(power.sum(), 1e-30))


def rms_db(x):
    return 10 * np.log10(max(np.mean(x ** 2), 1e-20))


def measure(name, path):
    x = decode(path)
    integrated, short, peak = meter(path)
    hp_integrated, hp_short, _ = meter(path, highpass=True)
    loop = is_loop(name)
    m = {
        "name": name,
        "loop": loop,
        "seconds": len(x) / RATE,
        "loudness": integrated if loop else short,
        "peak": peak,
        "low": low_share(x),
        "hp_loss": (integrated - hp_integrated) if loop else (short - hp_short),
    }
    top = np.max(np.abs(x))
    if loop:
        # How far the wave bends where the end meets the start, against how far it bends
        # anywhere inside (a cut jumps there; a seamless wrap bends like any other moment).
        bend = np.abs(np.diff(np.concatenate([x[-2:], x[:2]]), 2)).max()
        m["seam"] = bend / max(np.percentile(np.abs(np.diff(x, 2)), 99.9), 1e-12)
    else:
        e = max(1, int(RATE * EDGE_MS / 1000))
        m["start"] = np.max(np.abs(x[:e])) / top
        m["end"] = np.max(np.abs(x[-e:])) / top
        w = int(RATE * 0.01)
        frames = x[: len(x) // w * w].reshape(-1, w)
        loudest = max(rms_db(f) for f in frames)
        fade = int(RATE * FADE_MS / 1000)
        m["tail"] = rms_db(x[-fade - w:-fade]) - loudest
    return m


def misses(ms):
    out = []
    loops = [m for m in ms if m["loop"]]
    effects = [m for m in ms if not m["loop"]]
    if loops:
        lo, hi = min(m["loudness"] for m in loops), max(m["loudness"] for m in loops)
        if hi - lo > LOOP_SPREAD_LU:
            for m in loops:
                if m["loudness"] in (lo, hi):
                    out.append(f"{m['name']}: integrated loudness {m['loudness']:.1f} LUFS; the loops span "
                               f"{hi - lo:.1f} LU (at most {LOOP_SPREAD_LU:g})")
    if effects:
        lo, hi = min(m["loudness"] for m in effects), max(m["loudness"] for m in effects)
        if hi - lo > EFFECT_BAND_LU:
            for m in effects:
                if m["loudness"] in (lo, hi):
                    out.append(f"{m['name']}: short-term loudness {m['loudness']:.1f} LUFS; the effects span "
                               f"{hi - lo:.1f} LU (at most {EFFECT_BAND_LU:g})")
        by_name = {m["name"]: m for m in effects}
        for name in SMALL:
            if name in by_name and by_name[name]["loudness"] > lo + EFFECT_BAND_LU / 2:
                out.append(f"{name}: short-term loudness {by_name[name]['loudness']:.1f} LUFS, above the band's "
                           f"lower half (at most {lo + EFFECT_BAND_LU / 2:.1f})")
        if "pickup" in by_name and "drop_ok" in by_name:
            p, d = by_name["pickup"], by_name["drop_ok"]
            if p["loudness"] > d["loudness"]:
                out.append(f"pickup: short-term loudness {p['loudness']:.1f} LUFS, louder than drop_ok's "
                           f"{d['loudness']:.1f}")
            if p["seconds"] >= d["seconds"]:
                out.append(f"pickup: {p['seconds']:.2f} s, not shorter than drop_ok's {d['seconds']:.2f} s")
    for m in ms:
        n = m["name"]
        if m["low"] > LOW_SHARE:
            out.append(f"{n}: {100 * m['low']:.0f} % of its energy below {LOW_HZ:g} Hz (at most {100 * LOW_SHARE:g} %)")
        if m["hp_loss"] > HIGHPASS_LOSS_DB:
            out.append(f"{n}: loses {m['hp_loss']:.1f} dB through a {HIGHPASS_HZ:g} Hz high-pass "
                       f"(at most {HIGHPASS_LOSS_DB:g})")
        lo, hi = LOOP_PEAK_DB if m["loop"] else EFFECT_PEAK_DB
        if not lo <= m["peak"] <= hi:
            out.append(f"{n}: peak {m['peak']:.1f} dBFS (from {lo:g} to {hi:g})")
        if m["loop"]:
            if m["seam"] > SEAM:
                out.append(f"{n}: the wrap bends {m['seam']:.1f} × as far as the loop does inside (at most {SEAM:g})")
        else:
            for edge in ("start", "end"):
                if m[edge] > EDGE_SHARE:
                    out.append(f"{n}: its {edge} is at {100 * m[edge]:.0f} % of its peak within {EDGE_MS:g} ms "
                               f"(at most {100 * EDGE_SHARE:g} %)")
            if m["tail"] > TAIL_DB:
                out.append(f"{n}: its tail is cut at {m['tail']:.0f} dB under its loudest (at most {TAIL_DB:g})")
    return out


def table(ms):
    rows = ["file                    loudness          peak    <150 Hz  300 Hz loss  edges"]
    for m in ms:
        kind = "LUFS (I)" if m["loop"] else "LUFS (S)"
        if m["loop"]:
            edges = f"seam {m['seam']:.2f}"
        else:
            edges = f"start {100 * m['start']:.0f} % end {100 * m['end']:.0f} % tail {m['tail']:.0f} dB"
        rows.append(f"{m['name'] + '.ogg':22s}  {m['loudness']:6.1f} {kind}  {m['peak']:6.1f} dBFS  "
                    f"{100 * m['low']:4.0f} %   {m['hp_loss']:5.1f} dB     {edges}")
    return "\n".join(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--dir", default=SOUNDS, help="folder of the OGG files")
    ap.add_argument("--table", action="store_true", help="print the figures only; never fail")
    args = ap.parse_args()
    names = sorted(f[:-4] for f in os.listdir(args.dir) if f.endswith(".ogg"))
    if not names:
        sys.exit(f"no sounds in {args.dir}")
    ms = [measure(n, os.path.join(args.dir, n + ".ogg")) for n in names]
    print(table(ms))
    if args.table:
        return 0
    bad = misses(ms)
    for line in bad:
        print("MISS " + line)
    print(f"{len(names)} sounds, {len(bad)} figures miss their targets")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
