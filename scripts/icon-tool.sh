#!/usr/bin/env bash
# Builds the icon painter alone with the host's compiler into build-icon-tool/ and prints the
# executable's path. The web build runs it for the page's manifest icons:
#   "$(scripts/icon-tool.sh)" 192 full-bleed build-web/icon-192.png
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-icon-tool -DCMAKE_BUILD_TYPE=Release -DRUZAR_ICON_TOOL_ONLY=ON >/dev/null
cmake --build build-icon-tool --target ruzar_paint_icon -j"$(nproc)" >/dev/null
echo "$PWD/build-icon-tool/tools/ruzar_paint_icon"
