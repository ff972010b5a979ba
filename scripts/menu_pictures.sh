#!/usr/bin/env bash
# Renders the pictures of the beach map and the options menu into docs/images, offscreen at the
# 720 x 1280 reference, from the "typical" save fixture (1234 gems, three map objects).
#   map.png           the map after two more purchases, their objects popped in
#   options_menu.png  the title's options menu just after SHARE ("Link copied")
# Usage: scripts/menu_pictures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy of the profile for each picture: the purchases save.
profile() {
    rm -rf "$work/profile"
    mkdir -p "$work/profile"
    cp tests/fixtures/nrbf/typical.dat "$work/profile/data2.dat"
}
render() {  # render OUT FRAMES POINTER-SCRIPT [options...]
    local out=$1 frames=$2 script=$3
    shift 3
    profile
    "$build/ruzar" --screenshot "$out" --frames "$frames" --data-dir "$work/profile" \
        --pointer "$script" "$@"
}

mkdir -p docs/images
# The buy button sits low in the middle; the map has faded in after 0.2 s.
cat >"$work/map.txt" <<'SCRIPT'
30 down 360 1130
32 up 360 1130
50 down 360 1130
52 up 360 1130
SCRIPT
render docs/images/map.png 100 "$work/map.txt" --scene 1

# The options button at the top left, then the menu's SHARE row.
cat >"$work/menu.txt" <<'SCRIPT'
30 down 90 90
32 up 90 90
45 down 360 692
47 up 360 692
SCRIPT
render docs/images/options_menu.png 70 "$work/menu.txt"
ls -l docs/images/map.png docs/images/options_menu.png
