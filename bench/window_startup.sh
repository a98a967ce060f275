#!/usr/bin/env bash
# The real game in a window under a virtual X server: wall time from launch to the title screen
# read back (and the app quit), and the process's peak resident memory. Runs it RUNS times
# (default 5) and prints the median of each. SDL_AUDIODRIVER picks the audio back end
# (dummy: a device that plays into nothing, so the mixer's work is counted).
set -euo pipefail
game="${1:-build/escape-room}"
runs="${RUNS:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for i in $(seq "$runs"); do
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1280x800x24" \
    /usr/bin/time -f "%e %M" -o "$work/time$i" "$game" --save-dir "$work/saves" --title-shot "$work/title.png" \
    >/dev/null 2>"$work/err$i" || { cat "$work/err$i"; exit 1; }
done
cat "$work"/time* | sort -n -k1 | awk '{ t[NR] = $1 } END { printf "start-up to title (median of %d): %.2f s\n", NR, t[int((NR + 1) / 2)] }'
cat "$work"/time* | sort -n -k2 | awk '{ m[NR] = $2 } END { printf "peak resident memory (median): %d KiB\n", m[int((NR + 1) / 2)] }'
