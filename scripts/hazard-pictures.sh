#!/usr/bin/env bash
# Redraws the hazards' pictures in docs/images: the bot playing, offscreen, at moments when a
# hazard is in view. Each picture is a level, a seed and a frame. Usage:
#   scripts/hazard-pictures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target ruzar -j"$(nproc)"
mkdir -p docs/images
shot() {  # name level seed frame
    local data
    data=$(mktemp -d)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/ruzar" --data-dir "$data" \
        --level "$2" --seed "$3" --bot --frames "$4" --size 360x640 \
        --screenshot "docs/images/$1.png" >/dev/null
    rm -rf "$data"
    # Reduced to 256 colours when ImageMagick's convert is there, to keep them small.
    if command -v convert >/dev/null; then
        convert "docs/images/$1.png" +dither -colors 256 "PNG8:docs/images/$1.png"
    fi
}
shot hazard-barrel 36 2 462     # a barrel with its fire ahead, its warning mark up
shot hazard-blast 36 2 550      # the barrel blown up beside the heap
shot hazard-bin 36 3 474        # a bin monster and a wall ahead, their warning marks up
shot hazard-wall 36 7 474       # a sliding wall ahead, its mark up
shot hazard-pufferfish 12 8 900 # pufferfish on both sides of the machine
