#!/usr/bin/env bash
# Renders the frames that show the look of a run, offscreen, for one build, so that two builds
# can be compared frame for frame (the bot with seed 3 plays the same run in both):
#   mid-SIZE.png      level 1, frame 200: driving, the pull zone drawing the balls in
#   fling-SIZE.png    level 1, frame 274: the heap flung into the first cup
#   growth-SIZE.png   level 1, frame 382: the machine growing after the first bridge
#   beach-N-SIZE.png  the first level of beach N (0 .. 5), frame 150
#   map-SIZE.png      the beach map (scene 1) of a new profile, the first price out of reach
# for each SIZE given (default 720x1280 1080x2400).
#   scripts/look_pictures.sh BUILD-DIR OUT-DIR [SIZE...]
# With --docs, the pull zone, fling and growth pictures of the README at 720 x 1280 go to
# docs/images (pull-zone.png, fling.png, growth.png), reduced to 256 colours when ImageMagick's
# convert is there:
#   scripts/look_pictures.sh --docs [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() {  # render OUT SIZE [options...]
    local out=$1 size=$2
    shift 2
    local profile="$work/$(basename "$out" .png)"
    mkdir -p "$profile"
    "$build/ruzar" --screenshot "$out" --data-dir "$profile" --size "$size" "$@" >/dev/null 2>&1
}
run() {  # run OUT SIZE FRAME: level 1, the bot with seed 3
    render "$1" "$2" --level 1 --bot --seed 3 --frames "$3"
}

if [ "${1:-}" = --docs ]; then
    build=${2:-build}
    run docs/images/pull-zone.png 720x1280 200 &
    run docs/images/fling.png 720x1280 274 &
    run docs/images/growth.png 720x1280 382 &
    wait
    if command -v convert >/dev/null; then
        for f in pull-zone fling growth; do
            convert "docs/images/$f.png" +dither -colors 256 "PNG8:docs/images/$f.png"
        done
    fi
    ls -l docs/images/pull-zone.png docs/images/fling.png docs/images/growth.png
    exit
fi

build=$1
out=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(720x1280 1080x2400)
mkdir -p "$out"
for size in "${sizes[@]}"; do
    run "$out/mid-$size.png" "$size" 200 &
    run "$out/fling-$size.png" "$size" 274 &
    run "$out/growth-$size.png" "$size" 382 &
    wait
    for beach in 0 1 2 3 4 5; do
        render "$out/beach-$beach-$size.png" "$size" --level $((beach * 5 + 1)) --bot --seed 3 \
            --frames 150 &
    done
    render "$out/map-$size.png" "$size" --scene 1 --frames 30 &
    wait
done
ls "$out"
