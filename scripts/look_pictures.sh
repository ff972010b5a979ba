#!/usr/bin/env bash
# Renders the frames that show the look of a run, offscreen, for one build, so that two builds
# can be compared frame for frame (the bot with seed 3 plays the same run in both):
#   mid-SIZE.png      level 1, frame 200: driving, the pull zone drawing the balls in
#   fling-SIZE.png    level 1, frame 272: the heap flung into the first cup
#   growth-SIZE.png   level 1, frame 382: the machine growing after the first bridge
#   beach-N-SIZE.png  the first level of beach N (0 .. 5), frame 150
#   map-SIZE.png      the beach map (scene 1) of the shared "typical" profile, frame 30
# for each SIZE given (default 720x1280 1080x2400).
# Usage: scripts/look_pictures.sh BUILD-DIR OUT-DIR [SIZE...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
out=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(720x1280 1080x2400)
shared=${RUZAR_SHARED_DIR:-../shared}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

render() {  # render NAME SIZE [options...]
    local name=$1 size=$2
    shift 2
    mkdir -p "$work/$name-$size"
    "$build/ruzar" --screenshot "$out/$name-$size.png" --data-dir "$work/$name-$size" \
        --size "$size" "$@" >/dev/null 2>&1
}

for size in "${sizes[@]}"; do
    render mid "$size" --level 1 --bot --seed 3 --frames 200 &
    render fling "$size" --level 1 --bot --seed 3 --frames 272 &
    render growth "$size" --level 1 --bot --seed 3 --frames 382 &
    wait
    for beach in 0 1 2 3 4 5; do
        render "beach-$beach" "$size" --level $((beach * 5 + 1)) --bot --seed 3 --frames 150 &
    done
    wait
    mkdir -p "$work/map-$size"
    cp "$shared/fixtures/nrbf/typical.dat" "$work/map-$size/data2.dat"
    "$build/ruzar" --screenshot "$out/map-$size.png" --data-dir "$work/map-$size" \
        --size "$size" --scene 1 --frames 30 >/dev/null 2>&1
done
ls "$out"
