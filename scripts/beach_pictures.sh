#!/usr/bin/env bash
# Renders the pictures of the six beaches and of the title on two screen shapes into
# docs/images, offscreen:
#   beach-0.png .. beach-5.png  720 x 1280, levels 1, 6, 11, 16, 21, 26 (one per beach), the bot
#                               driving the first stage with the same seed, frame 150
#   title-540x1200.png          the title on a tall 20:9 phone
#   title-1536x2048.png         the title on a 3:4 tablet
# Pictures are reduced to 256 colours when ImageMagick's convert is there, to keep them small.
# Usage: scripts/beach_pictures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shrink() {
    if command -v convert >/dev/null; then convert "$1" +dither -colors 256 "PNG8:$1"; fi
}
render() {  # render OUT [options...]
    local out=$1
    shift
    rm -rf "$work/profile"
    mkdir -p "$work/profile"
    "$build/ruzar" --screenshot "$out" --data-dir "$work/profile" "$@" >/dev/null
    shrink "$out"
}

mkdir -p docs/images
for beach in 0 1 2 3 4 5; do
    render "docs/images/beach-$beach.png" --level $((beach * 5 + 1)) --bot --seed 3 --frames 150 \
        --size 720x1280
done
for size in 540x1200 1536x2048; do
    render "docs/images/title-$size.png" --frames 30 --size "$size"
done
ls -l docs/images/beach-*.png docs/images/title-*x*.png
