#!/usr/bin/env python3
"""The windowed game's CPU and memory against a bare SDL2 program, under a virtual X server.

Each scene is measured as the share of one core the process used over a few seconds once the
scene stands still; the bare program (one 800 x 480 texture at 30 frames a second) is measured
before and after the game, and every figure is given as a ratio to its median. The animated
title is measured at three window sizes, each against the bare program at the same size. Also:
start-up to the first frame and to the title, and resident memory after walking through all
five views of level one at 800 x 480 and at 2560 x 1440. The targets are printed beside.

  bench/window_cpu.py --game build/escape-room --bare build/bench/bare-window [--renderer software|opengl]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TICK = os.sysconf("SC_CLK_TCK")
WINDOW = (1000, 600)  # the size both programs open with
SIZES = [(800, 480), (1000, 600), (2560, 1440)]  # where the animated title is measured
SMALL = (800, 480)  # where the memory is measured first

# Targets: ratios to the bare program, milliseconds, megabytes.
TITLE_RATIO = 1.0
FIRST_FRAME_RATIO = 1.5
RSS_MB = {SMALL: 150, (2560, 1440): 230}

# Stage points (800 x 480) of what a player taps, in order.
TO_PICKER = [(400, 432), (640, 438)]                      # Play on the title, Next on the instructions
TO_VIEW1 = [(616, 248)] * 3 + [(400, 253), (232, 394)]     # three steps right on the carousel, level one, Play
TO_MAZE = [(664, 246)] * 2 + [(548, 338), (350, 189)]      # two views right, the spot, the maze
MAZE_TO_VIEW5 = [(350, 404)] * 2 + [(664, 246)] * 2        # down twice, two views right


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0


def share(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - c0) / (time.monotonic() - t0)


class Display:
    def __init__(self, size="2600x1500x24"):
        self.num = 90 + os.getpid() % 100
        self.proc = subprocess.Popen(["Xvfb", f":{self.num}", "-screen", "0", size, "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=f":{self.num}", SDL_AUDIODRIVER="dummy")
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{self.num}"):
                break
            time.sleep(0.1)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def window_of(env, name):
    out = subprocess.run(["xdotool", "search", "--sync", "--name", name], env=env, capture_output=True,
                         text=True, timeout=30)
    return out.stdout.split()[0]


def tap(env, win, points, size, pause=1.6):
    for x, y in points:
        wx, wy = int(x * size[0] / 800), int(y * size[1] / 480)
        subprocess.run(["xdotool", "mousemove", "--window", win, str(wx), str(wy), "click", "1"], env=env, check=True)
        time.sleep(pause)
    subprocess.run(["xdotool", "mousemove", "--window", win, "5", "5"], env=env, check=True)  # the cursor off the art


def resize(env, win, size):
    subprocess.run(["xdotool", "windowsize", win, str(size[0]), str(size[1])], env=env, check=True)
    time.sleep(1.5)


def run_bare(args, env, seconds):
    """The bare program's share of a core at each of SIZES, and its start to the first frame."""
    p = subprocess.Popen([args.bare], env=env, stdout=subprocess.PIPE, text=True)
    t0 = time.monotonic()
    p.stdout.readline()
    first = (time.monotonic() - t0) * 1000
    win = window_of(env, "bare window")
    time.sleep(1)
    cpu = {}
    for size in SIZES:
        resize(env, win, size)
        cpu[size] = share(p.pid, seconds)
    run_bare.rss = rss_mb(p.pid)
    p.terminate()
    p.wait()
    return cpu, first


def run_game(args, env, seconds):
    saves = tempfile.mkdtemp(prefix="escape-bench-")
    t0 = time.monotonic()
    p = subprocess.Popen([args.game, "--no-ads", "--log", "info", "--save-dir", saves], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    first = title = None
    results = {}
    try:
        # The trace tells when the first frame and the title were drawn (builds that say so).
        seen = {}

        def read_trace():
            for line in p.stdout:
                for key in ("first frame drawn", "title screen drawn"):
                    if key in line and key not in seen:
                        seen[key] = (time.monotonic() - t0) * 1000

        threading.Thread(target=read_trace, daemon=True).start()
        win = window_of(env, "Four Rooms")
        time.sleep(max(0, 4 - (time.monotonic() - t0)))  # the loader has played
        first, title = seen.get("first frame drawn"), seen.get("title screen drawn")
        for size in SIZES:
            resize(env, win, size)
            results[("title", size)] = share(p.pid, seconds)
        resize(env, win, WINDOW)
        tap(env, win, TO_PICKER, WINDOW)
        time.sleep(1)
        results["picker"] = share(p.pid, seconds)
        tap(env, win, TO_VIEW1, WINDOW)
        time.sleep(1.5)
        results["view 1"] = share(p.pid, seconds)
        tap(env, win, TO_MAZE, WINDOW)
        time.sleep(1.5)
        results["maze"] = share(p.pid, seconds)
        tap(env, win, MAZE_TO_VIEW5, WINDOW)
        # Every view of the room at each size: back to view 1, then right through all five.
        for size in RSS_MB:
            resize(env, win, size)
            tap(env, win, [(136, 246)] * 4, size, pause=1.2)
            tap(env, win, [(664, 246)] * 4, size, pause=1.2)
            time.sleep(2)
            results[("rss", size)] = rss_mb(p.pid)
        if args.soak > 0:
            # Memory on view 5 with the clock ticking, sampled ten times: it must level off.
            samples = [rss_mb(p.pid)]
            for _ in range(10):
                time.sleep(args.soak / 10)
                samples.append(rss_mb(p.pid))
            results[f"rss growth over {args.soak:.0f} s MB"] = samples[-1] - samples[0]
            results[f"rss growth in its last half MB"] = samples[-1] - samples[5]
            print("soak rss MB: " + " ".join(f"{v:.0f}" for v in samples))
    finally:
        p.terminate()
        p.wait()
        shutil.rmtree(saves, ignore_errors=True)
    return results, first, title


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--bare", required=True)
    ap.add_argument("--renderer", default="software")
    ap.add_argument("--seconds", type=float, default=5)
    ap.add_argument("--soak", type=float, default=0, help="seconds to watch the memory on view 5")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (make deps installs it)")
    display = Display()
    env = dict(display.env, SDL_RENDER_DRIVER=args.renderer)
    try:
        bare1, bare_first = run_bare(args, env, args.seconds)
        game, first, title = run_game(args, env, args.seconds)
        bare2, _ = run_bare(args, env, args.seconds)
    finally:
        display.close()
    def mark(ok):
        return "meets" if ok else "MISSES"

    print(f"renderer {args.renderer}")
    print(f"{'scene':24s} {'% of a core':>12s} {'bare':>7s} {'ratio':>7s} {'target':>8s}")
    for size in SIZES:
        floor = statistics.median([bare1[size], bare2[size]])
        v = game[("title", size)]
        ratio = v / floor if floor else float("inf")
        print(f"{'title ' + str(size[0]) + 'x' + str(size[1]):24s} {v:12.1f} {floor:7.1f} {ratio:7.2f} "
              f"{'<= ' + str(TITLE_RATIO):>8s}  {mark(ratio <= TITLE_RATIO)}")
    floor = statistics.median([bare1[WINDOW], bare2[WINDOW]])
    for scene in ("picker", "view 1", "maze"):
        print(f"{scene:24s} {game[scene]:12.1f} {floor:7.1f} {game[scene] / floor if floor else float('inf'):7.2f}")
    print(f"{'bare program rss MB':24s} {run_bare.rss:12.0f}")
    for size, target in RSS_MB.items():
        v = game[("rss", size)]
        print(f"{'rss ' + str(size[0]) + 'x' + str(size[1]) + ' MB':24s} {v:12.0f} {'':7s} {'':7s} "
              f"{'<= ' + str(target):>8s}  {mark(v <= target)}")
    for k, v in game.items():
        if isinstance(k, str) and k.startswith("rss"):
            print(f"{k:24s} {v:12.0f}")
    fmt = lambda v: "-" if v is None else f"{v:.0f} ms"
    line = f"start to first frame: game {fmt(first)}, bare {fmt(bare_first)}"
    if first and bare_first:
        line += f", ratio {first / bare_first:.2f} (target <= {FIRST_FRAME_RATIO})  {mark(first / bare_first <= FIRST_FRAME_RATIO)}"
    print(line)
    print(f"start to title: game {fmt(title)}")

if __name__ == "__main__":
    main()
