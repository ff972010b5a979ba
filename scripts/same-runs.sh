#!/usr/bin/env bash
# Checks that two builds play the same game: the seeded bot's JSON lines (less the wall-clock
# time) and the scene dumps of a few headless runs must be identical. For changes that must not
# change behaviour, such as moving code; build the reference once in a folder of its own.
#   scripts/same-runs.sh REFERENCE-RUZAR NEW-RUZAR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 REFERENCE-RUZAR NEW-RUZAR" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tap to start, then a drag each way: the machine steers through the first stage.
printf '20 down 360 900\n24 up 360 900\n60 down 360 900\n120 move 160 900\n200 move 560 900\n260 up 560 900\n' >"$work/tap"

# Each case: a name, then the options of a headless run in a fresh data folder (TAP: the taps
# above). A name ending in "-typical" starts from the typical save fixture instead.
cases=(
    "bot-seed1|--bot --levels 6 --seed 1"
    "bot-seed7|--bot --levels 6 --seed 7"
    "bot-level24|--bot --levels 2 --level 24 --seed 3"
    "title|--frames 30"
    "steered|--frames 600 --pointer TAP"
    "map|--frames 60 --scene 1"
    "map-typical|--frames 60 --scene 1"
    "bot-typical|--bot --levels 3 --seed 5"
)
fixture="$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/nrbf/typical.dat"

run() {  # run BINARY SIDE NAME OPTIONS...
    local binary=$1 side=$2 name=$3
    shift 3
    local dir="$work/$side-$name"
    mkdir -p "$dir/data"
    [[ $name != *-typical ]] || cp "$fixture" "$dir/data/data2.dat"
    "$binary" --headless --data-dir "$dir/data" --dump-scene "$dir/scene.json" "$@" \
        2>"$dir/log" | sed -E 's/,"wall_ms":[0-9.]+//' >"$dir/out"
}

status=0
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a options <<<"${entry#*|}"
    options=("${options[@]/#TAP/$work/tap}")
    run "$1" reference "$name" "${options[@]}"
    run "$2" new "$name" "${options[@]}"
    for file in out scene.json; do
        if ! cmp -s "$work/reference-$name/$file" "$work/new-$name/$file"; then
            echo "$name: $file differs" >&2
            diff <(head -c 20000 "$work/reference-$name/$file") \
                <(head -c 20000 "$work/new-$name/$file") | head -20 >&2 || true
            status=1
        fi
    done
    [ $status -ne 0 ] || echo "$name: same ($(wc -l <"$work/new-$name/out") bot lines," \
        "$(wc -c <"$work/new-$name/scene.json") bytes of scene)"
done
exit $status
