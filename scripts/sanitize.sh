#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
jobs=$(nproc)

scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRUZAR_WERROR=ON -DRUZAR_SANITIZE=ON -DRUZAR_BENCH=OFF
cmake --build "$build" -j"$jobs"
# intercept_tls_get_addr=0: the leak check's own record of dynamic thread-local blocks goes
# wrong with the libraries Mesa opens at run time, and its tracer then crashes at exit after the
# test passed ("Tracer caught signal 11", reading a block at a bogus address). Without that
# record a block held only by a thread-local pointer would read as a leak: stricter, not blind.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$build" --output-on-failure -j"$jobs"
