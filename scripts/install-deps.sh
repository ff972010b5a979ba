#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the game and the tests need.
# Runs apt-get only for what is missing; as a non-root user run it with sudo.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  clang libclang-rt-14-dev clang-format        # fuzzing, sanitizers, formatting
  libgtest-dev libgmock-dev libbenchmark-dev   # tests and benchmarks
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libgl1-mesa-dri       # GLES 3 on Mesa (llvmpipe without a GPU)
  libbullet-dev libglm-dev libstb-dev
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run 'sudo scripts/install-deps.sh' once, then build again" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
