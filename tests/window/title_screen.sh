#!/usr/bin/env bash
# Starts the real windowed game under a virtual X server, lets it reach the title screen, reads
# the frame it drew back from the window and quits through the app's own quit path.
set -euo pipefail
game="$1"
out="$2"
saves="$(mktemp -d)"
trap 'rm -rf "$saves"' EXIT
rm -f "$out"
mkdir -p "$(dirname "$out")"
# The X and D-Bus client libraries keep memory to the end; that is not the game's to report.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" \
  "$game" --save-dir "$saves" --title-shot "$out"
test -s "$out" || { echo "no frame was written to $out"; exit 1; }
echo "title screen read back into $out"
