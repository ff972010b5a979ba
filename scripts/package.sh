#!/usr/bin/env bash
# Builds the Debian package (CPack) and prints its path.
#   scripts/package.sh [build-dir]        default build-package
# A new build folder gets a Release build with Debian's hardening flags, as a Debian package
# build would make it; an existing one (CI's Release test build) is packaged as it is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

scripts/install-deps.sh
scripts/install-deps.sh package
if [ ! -f "$build/CMakeCache.txt" ]; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all  # with immediate binding, as lintian asks
  CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRUZAR_WERROR=ON -DRUZAR_TESTS=OFF \
      -DRUZAR_BENCH=OFF >&2
fi
cmake --build "$build" -j"$(nproc)" --target ruzar ruzar_desktop_files >&2
rm -f "$build"/ruzar_*.deb
# The package keeps the executable in /usr/games, as Debian keeps games; the build's own
# `cmake --install` keeps bin/. Only the install rules read the setting, so nothing compiles again.
bindir=$(sed -n 's/^RUZAR_INSTALL_BINDIR:STRING=//p' "$build/CMakeCache.txt")
trap 'cmake "$build" -DRUZAR_INSTALL_BINDIR="$bindir" >/dev/null' EXIT
cmake "$build" -DRUZAR_INSTALL_BINDIR=games >/dev/null
(cd "$build" && cpack -G DEB) >&2
realpath "$build"/ruzar_*.deb
