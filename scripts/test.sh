#!/usr/bin/env bash
# Builds the game, its tests and benchmarks, then runs every test.
#   scripts/test.sh [build-dir] [build-type]     defaults: build, RelWithDebInfo
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
type=${2:-RelWithDebInfo}
jobs=$(nproc)

scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$type" -DRUZAR_WERROR=ON -DRUZAR_TESTS=ON -DRUZAR_BENCH=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
