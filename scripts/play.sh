#!/usr/bin/env bash
# Builds the game and starts it: a window where there is a display, otherwise a headless run in
# which the bot plays. Extra arguments go to the game (see build/ruzar --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target ruzar

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/ruzar "$@"
fi
echo "play: no display; the bot plays headless (build/ruzar --headless --bot)" >&2
exec build/ruzar --headless --bot "$@"
