#!/usr/bin/env bash
# Installs the package on a fresh Debian 12 root, plays one level from PATH as a new user and
# removes the package again, checking that the profile lands in the user's preference folder and
# that the removal leaves none of the package's files. Needs root and the Debian mirror.
#   scripts/check-deb-fresh-root.sh DEB [BASE.tar]
# BASE.tar, a tarball of a `debootstrap --variant=minbase bookworm` root, saves the bootstrap
# when the check runs again; without it the root is bootstrapped from the mirror. With
# RUZAR_FRESH_ROOT_SHOT=FILE.png the title drawn there is kept.
set -euo pipefail
deb=$(realpath "${1:?usage: check-deb-fresh-root.sh DEB [BASE.tar]}")
base=${2:-}
mirror=${RUZAR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "check-deb-fresh-root: needs root (chroot)" >&2; exit 1; }

root=$(mktemp -d /tmp/ruzar-fresh-root.XXXXXX)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"  # it becomes /, which every user must be able to enter
step() {
  echo "== $*"
  SECONDS=0
}
took() { echo "   ($SECONDS s)"; }

step "a fresh Debian 12 root in $root"
if [ -n "$base" ]; then
  tar -C "$root" -xf "$base"
else
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi
took
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
before=$(in_root dpkg-query -W -f='${Package}\n' | sort)

step "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o Dpkg::Use-Pty=0 \
  "./tmp/$(basename "$deb")" | grep -E '^(Need to get|After this operation)|^Setting up ruzar'
took
echo "   $(($(in_root dpkg-query -W -f='${Package}\n' | wc -l) - $(wc -l <<<"$before"))) packages added"

step "ruzar --headless --bot --levels 1, from PATH, as a new user"
in_root useradd --create-home player
in_root su - player -c 'command -v ruzar && ruzar --version && ruzar --headless --bot --levels 1'
took
save=$root/home/player/.local/share/Ruzar/RuzarAvoRored/data2.dat
[ -s "$save" ] || { echo "check-deb-fresh-root: no profile at ${save#"$root"}" >&2; exit 1; }
echo "   the profile: ${save#"$root"} ($(stat -c %s "$save") bytes)"

# The title drawn offscreen: the GL context, the installed fonts and the painted assets.
step "ruzar --screenshot, as that user"
in_root su - player -c 'ruzar --screenshot title.png --frames 30 --size 360x640' 2>&1 |
  grep -v -e '^ALSA lib' -e 'no sound device' || true
shot=$root/home/player/title.png
[ -s "$shot" ] || { echo "check-deb-fresh-root: no screenshot" >&2; exit 1; }
took
echo "   ${shot#"$root"} ($(stat -c %s "$shot") bytes)"
[ -z "${RUZAR_FRESH_ROOT_SHOT:-}" ] || cp "$shot" "$RUZAR_FRESH_ROOT_SHOT"

files=$(in_root dpkg -L ruzar | sort)
step "apt-get remove ruzar"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o Dpkg::Use-Pty=0 ruzar | tail -n 1
took
left=0
while read -r f; do
  # Folders the package shares with others stay; its own files must go.
  if [ -e "$root$f" ] && [ ! -d "$root$f" ]; then
    echo "check-deb-fresh-root: $f is left after the removal" >&2
    left=1
  fi
done <<<"$files"
in_root dpkg-query -W -f='${Status}' ruzar 2>/dev/null | grep -q 'install ok installed' &&
  { echo "check-deb-fresh-root: ruzar is still installed" >&2; left=1; }
[ "$left" = 0 ] && echo "check-deb-fresh-root: installed, played and removed cleanly"
exit "$left"
