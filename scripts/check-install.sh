#!/usr/bin/env bash
# Installs a built build folder into a throwaway prefix (`cmake --install`) and unpacks the Debian
# package made there (scripts/package.sh), and checks in both that every file is where the
# desktop looks for it, that the launcher entry and the AppStream metadata validate, that the
# version is the same everywhere, and that lintian finds nothing in the package.
#   scripts/check-install.sh [build-dir]      default build-package
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
scripts/install-deps.sh package

debs=("$build"/ruzar_*.deb)
[ -f "${debs[0]}" ] || { echo "check-install: no package in $build (scripts/package.sh)" >&2; exit 1; }
deb=${debs[0]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
dpkg-deb -x "$deb" "$work/package"

failed=0
fail() {
  echo "check-install: $*" >&2
  failed=1
}

# check_tree ROOT BINDIR: the files under an installed prefix, the executable in ROOT/BINDIR.
check_tree() {
  local root=$1 bindir=$2
  echo "== $root"
  # The launcher entry names the rest: its file name is the id the icons and the metadata carry.
  local entries=("$root"/share/applications/*.desktop)
  if [ ${#entries[@]} != 1 ] || [ ! -f "${entries[0]}" ]; then
    fail "not one launcher entry in $root/share/applications"
    return
  fi
  local id
  id=$(basename "${entries[0]}" .desktop)
  local expected=("$bindir/ruzar" share/man/man6/ruzar.6.gz "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml" share/doc/ruzar/copyright share/doc/ruzar/changelog.gz)
  local size
  for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  local file
  for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "missing $root/$file"
  done
  # Each icon is a PNG of the size its folder names (the width and height of its IHDR chunk).
  local icon got
  for icon in "$root"/share/icons/hicolor/*/apps/"$id".png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    got=$(od -An -tu1 -j16 -N8 "$icon" | awk '{printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8}')
    [ "$got" = "$size" ] || fail "$icon is $got, not $size"
  done
  # One version everywhere: the executable's, the metadata's release and the package's.
  local version
  version=$("$root/$bindir/ruzar" --version | sed -n 's/^ruzar //p' || true)
  [ -n "$version" ] || fail "$root/$bindir/ruzar --version names no version"
  grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata's release is not $version"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "the launcher entry"
  appstreamcli validate --no-net --explain "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata"
}

check_tree "$work/prefix" bin
check_tree "$work/package/usr" games
echo "== lintian $(basename "$deb")"
lintian --fail-on warning "$deb" || fail "lintian on $deb"
[ "$failed" = 0 ] && echo "check-install: all files in place and valid"
exit "$failed"
