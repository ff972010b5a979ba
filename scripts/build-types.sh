#!/usr/bin/env bash
# Builds the game, the tests and the benchmarks in every CMake build type with GCC and with
# clang, warnings as errors, one build folder each under the given root; runs no test. Prints a
# line per build and exits non-zero if any failed (its log is <root>/<compiler>-<type>.log).
#   scripts/build-types.sh [root]       default: build-types
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-build-types}
jobs=$(nproc)

scripts/install-deps.sh
mkdir -p "$root"
failed=0
for compiler in gcc:g++ clang:clang++; do
  for type in Debug Release RelWithDebInfo MinSizeRel; do
    name="${compiler%%:*}-$type"
    if CC=${compiler%%:*} CXX=${compiler##*:} cmake -S . -B "$root/$name" \
        -DCMAKE_BUILD_TYPE="$type" -DRUZAR_WERROR=ON -DRUZAR_TESTS=ON -DRUZAR_BENCH=ON \
        >"$root/$name.log" 2>&1 &&
      cmake --build "$root/$name" -j"$jobs" >>"$root/$name.log" 2>&1; then
      echo "build-types: $name ok"
    else
      echo "build-types: $name FAILED (see $root/$name.log)"
      failed=1
    fi
  done
done
exit $failed
