#!/usr/bin/env bash
# Renders the frames that show the run's layout offscreen, from fresh profiles, on two phone
# shapes: the title, a mid-stage frame with pop-up texts, the win panel and the bonus stage
# (the bot plays; the same frames for any build, so two builds compare picture by picture).
# Usage: scripts/layout-pictures.sh [BUILD_DIR] [OUT_DIR] (default build, docs/images)
set -euo pipefail
cd "$(dirname "$0")/.."
ruzar="${1:-build}/ruzar"
out="${2:-docs/images}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for size in 720x1280 1080x2400; do
  shot() {  # NAME FRAMES [OPTIONS...]
    local name=$1 frames=$2
    shift 2
    "$ruzar" --size "$size" --data-dir "$work/$name-$size" --frames "$frames" "$@" \
      --screenshot "$out/layout-$name-$size.png"
  }
  shot title 70
  # Level 1, seed 3: the praise and "SIZE UP!" over the second stage; then its win panel.
  shot mid-stage 560 --bot --seed 3
  shot win-panel 830 --bot --levels 2 --seed 3
  # Level 5 ends in the bonus line: the machine sweeping its crystal balls.
  shot bonus-stage "${BONUS_FRAME:-1300}" --bot --seed 11 --level 5
done
ls -l "$out"/layout-*
