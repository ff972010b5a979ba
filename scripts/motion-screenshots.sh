#!/usr/bin/env bash
# Renders the interface-motion screenshots of docs/images offscreen at 720 x 1280 from fresh
# profiles: the title with its pulsing prompt, a praise text at full size and the win panel
# mid-reveal with its rays (the bot plays level 1, seed 3), and the fail panel of a run steered
# off the balls by a scripted drag.
# Usage: scripts/motion-screenshots.sh [BUILD_DIR] (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
ruzar="${1:-build}/ruzar"
out=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$ruzar" --data-dir "$work/title" --frames 70 --screenshot "$out/title-prompt.png"
# The praise after the last bridge holds at full size around frame 760; the win panel shows its
# first items from about frame 800 on.
"$ruzar" --bot --seed 3 --data-dir "$work/praise" --frames 760 --screenshot "$out/praise-text.png"
"$ruzar" --bot --levels 2 --seed 3 --data-dir "$work/win" --frames 830 \
  --screenshot "$out/win-panel-reveal.png"
# Start, then hold the finger far to the left: the machine misses the balls and the first cup
# fails.
printf '30 down 360 800\n32 move 40 800\n' > "$work/left.txt"
"$ruzar" --data-dir "$work/fail" --pointer "$work/left.txt" --frames 700 \
  --screenshot "$out/fail-panel.png"
ls -l "$out"
