#!/usr/bin/env bash
# Redraws the shop's pictures in docs/images (the open shop, the machine in every skin) and
# prints the frame time with the shop closed and open. Usage: scripts/shop_pictures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target bench_shop -j"$(nproc)"
mkdir -p docs/images
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bench/bench_shop" --pictures docs/images
