#!/usr/bin/env bash
# Builds the libraries the web build links (Bullet, SDL2, freetype, SDL2_ttf, stb)
# for WebAssembly from Debian's own source packages, and prints the install prefix. The prefix
# lives in a cache outside the checkout, named by the source versions, the compiler's version and
# this script, so later runs find it and take seconds.
#
#   scripts/web-deps.sh            cache: $RUZAR_WEB_CACHE (default ~/.cache/ruzar-web)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${RUZAR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ruzar-web}"
jobs=$(nproc)

# source package -> the binary package whose candidate version names it
declare -A sources=(
  [bullet]=libbullet-dev [libsdl2]=libsdl2-dev [freetype]=libfreetype-dev
  [libsdl2-ttf]=libsdl2-ttf-dev [libstb]=libstb-dev
)
order=(bullet libsdl2 freetype libsdl2-ttf libstb)

candidate() { apt-cache policy "$1" | awk '/Candidate:/ {print $2}'; }
# apt knows the versions only once its lists are there (a fresh machine may have none).
v=$(candidate libsdl2-dev)
if [ -z "$v" ] || [ "$v" = "(none)" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "web-deps: apt knows no versions yet: run 'sudo apt-get update' once" >&2
    exit 1
  fi
  apt-get update -qq >&2
fi

versions=""
for s in "${order[@]}"; do versions+="$s=$(candidate "${sources[$s]}") "; done
key=$( (echo "$versions"; emcc --version | head -1; cat "${BASH_SOURCE[0]}") | sha256sum | cut -c1-16)
prefix="$cache/prefix-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
echo "web-deps: building $versions into $prefix" >&2

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources" "$prefix"

# The machine's own apt sources, as deb-src entries, in a private apt state: the system's apt
# configuration stays as it is.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/apt/sources/sources.list"
fi
apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources"
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" -o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" update -qq >&2
cd "$work"
for s in "${order[@]}"; do
  v=$(candidate "${sources[$s]}")
  apt-get "${apt_private[@]}" source -qq "$s=$v" >&2
done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"  # never the host's .pc files
export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
cmake_web() {
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    "$@" >&2
  cmake --build "$work/build-$name" -j"$jobs" >&2
  cmake --install "$work/build-$name" >&2
}

cmake_web bullet "$(src bullet)" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
cmake_web sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_web freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_web sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF

# stb is headers whose code one file compiles; Debian's archive has no WebAssembly build of it.
stb="$(src libstb)"
mkdir -p "$prefix/include/stb"
cp "$stb"/*.h "$prefix/include/stb/"
printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' >"$work/stb.c"
emcc -O2 -I"$stb" -c "$work/stb.c" -o "$work/stb.o"
emar rcs "$prefix/lib/libstb.a" "$work/stb.o"

# glm is headers alone: the host's copy, inside the find root.
cp -r /usr/include/glm "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/glm "$prefix/share/cmake/"

# SDL2_ttf's CMake writes no .pc file for a static build; GLES comes with the
# compiler's runtime.
pc() {
  printf 'prefix=%s\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: %s\nCflags: %s\n' \
    "$prefix" "$1" "$1 for the web build" "$2" "$3" "$4" "$5" >"$PKG_CONFIG_LIBDIR/$1.pc"
}
pc SDL2_ttf "$(candidate libsdl2-ttf-dev)" "sdl2 freetype2" '-L${prefix}/lib -lSDL2_ttf' \
  '-I${prefix}/include/SDL2'
pc stb "$(candidate libstb-dev)" "" '-L${prefix}/lib -lstb' '-I${prefix}/include/stb'
pc glesv2 3.0 "" "" ""
for p in sdl2 freetype2 bullet SDL2_ttf stb glesv2; do
  pkg-config --exists "$p" || { echo "web-deps: no $p.pc in $prefix" >&2; exit 1; }
done

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
