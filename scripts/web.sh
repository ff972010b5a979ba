#!/usr/bin/env bash
# Builds the game for the web (WebAssembly + WebGL 2) into build-web/ as an installable, offline
# web app (scripts/web-package.py) and serves it on 127.0.0.1 (scripts/web-serve.py).
#   scripts/web.sh [--port N] [--no-serve]      (default port 8080; open /ruzar.html)
# On a fresh Debian 12 machine it first installs what it needs with apt-get and builds the
# libraries from Debian's source packages (scripts/web-deps.sh, cached outside the checkout).
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --no-serve) serve=0; shift ;;
    *) echo "web: unknown option $1 (--port N, --no-serve)" >&2; exit 2 ;;
  esac
done
case "$port" in '' | *[!0-9]*) echo "web: --port needs a number, not '$port'" >&2; exit 2 ;; esac

scripts/install-deps.sh web
RUZAR_WEB_PREFIX="$(scripts/web-deps.sh)"
export RUZAR_WEB_PREFIX
export NODE_PATH=/usr/share/nodejs  # emscripten's tools load Debian's JavaScript modules
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
python3 scripts/web-package.py build-web --icon-tool "$(scripts/icon-tool.sh)"

if [ "$serve" = 1 ]; then
  exec python3 scripts/web-serve.py --port "$port" --dir build-web
fi
