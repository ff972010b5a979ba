#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for its number of seconds: the save-stream reader
# (default 60), seeded with the independent serializer's fixtures and our writer's streams, then
# the command-line and pointer-script parsers (default 15), seeded with a few launches.
# Exits non-zero when a fuzzer finds a crash, a leak, a hang or an oversized allocation;
# the input that caused it is left in <build>/fuzz-artifacts/.
#
#   scripts/fuzz.sh [reader-seconds [parser-seconds]]
#                                    build dir: $RUZAR_FUZZ_BUILD (default build-fuzz)
set -euo pipefail

seconds="${1:-60}"
parser_seconds="${2:-15}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RUZAR_FUZZ_BUILD:-$root/build-fuzz}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" \
  -DRUZAR_FUZZ=ON -DRUZAR_WERROR=ON -DRUZAR_TESTS=OFF -DRUZAR_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_nrbf_reader fuzz_nrbf_seeds fuzz_launch_parsers -j8

artifacts="$build/fuzz-artifacts/"
mkdir -p "$artifacts"

# Runs fuzzer NAME for SECONDS on its kept corpus and on seeds fresh from every run (filled by
# the caller); WHAT names it when it fails. No input of 4 KiB may make one allocate 64 MiB.
fuzz() {
  local name="$1" seconds="$2" what="$3"
  local corpus="$build/fuzz-corpus/$name" seeds="$build/fuzz-seeds/$name"
  mkdir -p "$corpus"
  if ! "$build/fuzz/fuzz_$name" "$corpus" "$seeds" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=1024 -malloc_limit_mb=64 \
    -artifact_prefix="$artifacts" -print_final_stats=1; then
    echo "fuzz: $what failed; the input is in $artifacts" >&2
    exit 1
  fi
}
fresh_seeds() {
  rm -rf "$build/fuzz-seeds/$1"
  mkdir -p "$build/fuzz-seeds/$1"
  echo "$build/fuzz-seeds/$1"
}

# Saves: the independent serializer's fixtures and our writer's streams.
seeds="$(fresh_seeds nrbf_reader)"
cp "$root"/tests/fixtures/nrbf/*.dat "$seeds"/
"$build/fuzz/fuzz_nrbf_seeds" "$seeds"
fuzz nrbf_reader "$seconds" "the save reader"

# A launch: the command line, one argument a line, then a NUL and a pointer script.
seeds="$(fresh_seeds launch_parsers)"
printf -- '--headless\n--frames\n600\n--pointer\ntaps.txt\0# a tap, then a drag\n0 down 360 900\n2 up 360 900\n30 down 100 1000\n31 move 620.5 1000\n40 up 620 1000\n' \
  >"$seeds/headless-pointer"
printf -- '--bot\n--levels\n3\n--seed\n42\n--size\n1080x2400\n--level\n12\n--scene\n1' >"$seeds/bot"
printf -- 'save\nshow\nprofile/data2.dat' >"$seeds/save-show"
printf -- '--screenshot\nshot.png\n--data-dir\nprofile\n--stats\nstats.txt\n--dump-scene\nscene.json' \
  >"$seeds/screenshot"
fuzz launch_parsers "$parser_seconds" "the command-line or pointer-script parser"
