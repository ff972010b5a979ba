#!/usr/bin/env bash
# Builds the web version (scripts/web.sh) and drives the page in Debian's headless Chromium:
# tests/web, run by node's test runner.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh page
scripts/web.sh --no-serve
cd tests/web
npm ci --no-audit --no-fund --loglevel=error
node --test
