#!/usr/bin/env python3
"""The draw benchmarks' figures against their targets, each beside the bare frame of the same
run (bench/draw_bench.cpp: one 800 x 480 texture stretched over the whole picture).

  bench/draw_targets.py build/bench/draw.json
"""
import json
import sys

ITEM_WINDOW_RATIO = 1.2   # a full redraw of the item window, to the bare frame of its size
RESIZE_RATIO = 1.0        # the first frame after a resize, to the bare frame at 2560 x 1440
SHARP_MS = 200            # from a resize until every picture on screen is sharp again


def main():
    runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") != "aggregate"}

    def ms(name, key="cpu_time"):
        b = runs[name]
        return b[key] * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b["time_unit"]]

    def mark(ok):
        return "meets" if ok else "MISSES"

    print(f"{'figure':34s} {'ms':>8s} {'bare ms':>8s} {'ratio':>6s} {'target':>8s}")
    for size in ("800/480", "1600/960", "2560/1440"):
        v, floor = ms(f"BM_ItemWindowFrame/{size}"), ms(f"BM_BareFrame/{size}")
        print(f"{'item window ' + size.replace('/', 'x'):34s} {v:8.2f} {floor:8.2f} {v / floor:6.2f} "
              f"{'<= ' + str(ITEM_WINDOW_RATIO):>8s}  {mark(v / floor <= ITEM_WINDOW_RATIO)}")
    resize = next(n for n in runs if n.startswith("BM_FirstFrameAfterResize"))
    v, floor = ms(resize), ms("BM_BareFrame/2560/1440")
    print(f"{'first frame after a resize':34s} {v:8.2f} {floor:8.2f} {v / floor:6.2f} "
          f"{'<= ' + str(RESIZE_RATIO):>8s}  {mark(v / floor <= RESIZE_RATIO)}")
    sharp = ms(next(n for n in runs if n.startswith("BM_SharpAfterResize")), "real_time")
    print(f"{'all pictures sharp after a resize':34s} {sharp:8.0f} {'':8s} {'':6s} {'<= ' + str(SHARP_MS):>8s}  "
          f"{mark(sharp <= SHARP_MS)}")


if __name__ == "__main__":
    main()
