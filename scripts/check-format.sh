#!/usr/bin/env bash
# Fails when a C++ source differs from the repository's .clang-format style, listing the files.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format not found" >&2; exit 1; }
unformatted=$(find app bench content engine fuzz game tests tools \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | xargs -0 -n 1 -P 8 sh -c 'clang-format --dry-run --Werror "$0" 2>/dev/null || echo "$0"' \
  | sort)
if [ -n "$unformatted" ]; then
  echo "check-format: not formatted (clang-format -i fixes them):" >&2
  echo "$unformatted" | sed 's/^/  /' >&2
  exit 1
fi
