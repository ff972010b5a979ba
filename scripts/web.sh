#!/usr/bin/env bash
# Builds the game for the web (WebAssembly + WebGL 2) into build-web/ and serves it on 127.0.0.1.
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

if [ "$serve" = 1 ]; then
  echo "web: serving http://127.0.0.1:$port/ruzar.html (Ctrl-C ends)" >&2
  exec python3 -m http.server --bind 127.0.0.1 --directory build-web "$port"
fi
