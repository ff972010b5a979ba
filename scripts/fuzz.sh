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
shared="$root/../shared"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" \
  -DRUZAR_FUZZ=ON -DRUZAR_WERROR=ON -DRUZAR_TESTS=OFF -DRUZAR_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_nrbf_reader fuzz_nrbf_seeds fuzz_launch_parsers -j8

corpus="$build/fuzz-corpus/nrbf"  # what the fuzzer finds; kept across runs
seeds="$build/fuzz-seeds/nrbf"    # rebuilt on every run from the current writer
artifacts="$build/fuzz-artifacts/"
rm -rf "$seeds"
mkdir -p "$corpus" "$seeds" "$artifacts"
cp "$shared"/fixtures/nrbf/*.dat "$seeds"/
"$build/fuzz/fuzz_nrbf_seeds" "$seeds"

# A save is under a kilobyte; no input of 4 KiB may make the reader allocate 64 MiB at once.
if ! "$build/fuzz/fuzz_nrbf_reader" "$corpus" "$seeds" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=1024 -malloc_limit_mb=64 \
  -artifact_prefix="$artifacts" -print_final_stats=1; then
  echo "fuzz: the save reader failed; the input is in $artifacts" >&2
  exit 1
fi

# A launch: the command line, one argument a line, then a NUL and a pointer script.
launch_corpus="$build/fuzz-corpus/launch"
launch_seeds="$build/fuzz-seeds/launch"
rm -rf "$launch_seeds"
mkdir -p "$launch_corpus" "$launch_seeds"
printf -- '--headless\n--frames\n600\n--pointer\ntaps.txt\0# a tap, then a drag\n0 down 360 900\n2 up 360 900\n30 down 100 1000\n31 move 620.5 1000\n40 up 620 1000\n' \
  >"$launch_seeds/headless-pointer"
printf -- '--bot\n--levels\n3\n--seed\n42\n--size\n1080x2400\n--level\n12\n--scene\n1' >"$launch_seeds/bot"
printf -- 'save\nshow\nprofile/data2.dat' >"$launch_seeds/save-show"
printf -- '--screenshot\nshot.png\n--data-dir\nprofile\n--stats\nstats.txt\n--dump-scene\nscene.json' \
  >"$launch_seeds/screenshot"

if ! "$build/fuzz/fuzz_launch_parsers" "$launch_corpus" "$launch_seeds" \
  -max_total_time="$parser_seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=1024 -malloc_limit_mb=64 \
  -artifact_prefix="$artifacts" -print_final_stats=1; then
  echo "fuzz: the command-line or pointer-script parser failed; the input is in $artifacts" >&2
  exit 1
fi
