#!/usr/bin/env bash
# Installs the Debian 12 packages that a build needs. Runs apt-get only for what is missing; as a
# non-root user run it with sudo.
#   scripts/install-deps.sh          the game, its tests and benchmarks
#   scripts/install-deps.sh web      the web build (scripts/web.sh)
#   scripts/install-deps.sh page     the page test: the web build, a browser and npm
#   scripts/install-deps.sh package  the Debian package and its checks (scripts/package.sh)
set -euo pipefail

web=(
  emscripten nodejs cmake make pkg-config python3
  dpkg-dev                                     # apt-get source unpacks the libraries' sources
  fonttools                                    # cuts the fonts down to what the game writes
  brotli                                       # the page's files, precompressed
  libglm-dev fonts-dejavu-core fonts-dosis
  g++ libstb-dev                               # the icon painter, built natively (icon-tool.sh)
)
native=(
  cmake g++ make pkg-config git
  clang libclang-rt-14-dev clang-format        # fuzzing, sanitizers, formatting
  libgtest-dev libgmock-dev libbenchmark-dev   # tests and benchmarks
  libsdl2-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libgl1-mesa-dri       # GLES 3 on Mesa (llvmpipe without a GPU)
  libbullet-dev libglm-dev libstb-dev
  fonts-dejavu-core fonts-dosis                # plain text; the rounded display face
)
package=(
  dpkg-dev                                     # dpkg-shlibdeps names the libraries' packages
  desktop-file-utils appstream lintian         # the validators of the installed files
)
case "${1:-native}" in
  native) packages=("${native[@]}") ;;
  web) packages=("${web[@]}") ;;
  page) packages=("${web[@]}" chromium) ;;
  package) packages=("${package[@]}") ;;
  *) echo "install-deps: unknown set '$1' (native, web, page or package)" >&2; exit 2 ;;
esac
# npm comes with some builds of nodejs, and from Debian's own package elsewhere.
if [ "${1:-native}" = page ] && ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run 'sudo scripts/install-deps.sh ${1:-}' once, then build again" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
