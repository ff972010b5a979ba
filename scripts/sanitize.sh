#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
jobs=$(nproc)

scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRUZAR_WERROR=ON -DRUZAR_SANITIZE=ON -DRUZAR_BENCH=OFF
cmake --build "$build" -j"$jobs"
# A failed test runs once more: on a loaded machine LeakSanitizer's own tracer now and then
# crashes while it stops a process's threads at exit (seen on tests that draw through Mesa,
# whose threads are alive then: "Tracer caught signal 11" after the test passed). A real leak,
# overflow or undefined behaviour fails again and fails the run.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2
