#!/usr/bin/env bash
# Builds the save-stream fuzzer with clang and runs it for the given number of seconds
# (default 60), seeded with the independent serializer's fixtures and our writer's streams.
# Exits non-zero when the fuzzer finds a crash, a leak, a hang or an oversized allocation;
# the input that caused it is left in <build>/fuzz-artifacts/.
#
#   scripts/fuzz.sh [seconds]        build dir: $RUZAR_FUZZ_BUILD (default build-fuzz)
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RUZAR_FUZZ_BUILD:-$root/build-fuzz}"
shared="$root/../shared"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" \
  -DRUZAR_FUZZ=ON -DRUZAR_WERROR=ON -DRUZAR_TESTS=OFF -DRUZAR_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_nrbf_reader fuzz_nrbf_seeds -j8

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
