#!/usr/bin/env bash
# Runs the page test as a new user's machine would: in a fresh Debian 12 root (debootstrap,
# bookworm, minbase plus git) the project is cloned alone and scripts/web-test.sh runs there,
# with Debian's own Node.js, npm, emscripten and chromium. Needs root; not part of CI.
#   scripts/debian-root-test.sh [--root DIR] [--ref REF] [--full]
#     --root DIR   where the root lives (default /var/tmp/ruzar-debian-root); kept between runs,
#                  the clone inside it is made again each time
#     --ref REF    what to clone (default: the current branch of this checkout)
#     --full       all of .ci/run instead of the page test alone
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
root=/var/tmp/ruzar-debian-root
ref="$(git -C "$repo" rev-parse --abbrev-ref HEAD)"
command=scripts/web-test.sh
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="${2:?--root needs a folder}"; shift 2 ;;
    --ref) ref="${2:?--ref needs a branch or commit}"; shift 2 ;;
    --full) command=.ci/run; shift ;;
    *) echo "debian-root-test: unknown option $1 (--root DIR, --ref REF, --full)" >&2; exit 2 ;;
  esac
done
if [ "$(id -u)" -ne 0 ]; then
  echo "debian-root-test: debootstrap and chroot need root" >&2
  exit 1
fi

if [ ! -f "$root/.bootstrapped" ]; then
  command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap
  rm -rf "$root"
  debootstrap --variant=minbase --include=git,ca-certificates bookworm "$root" \
    http://deb.debian.org/debian
  touch "$root/.bootstrapped"
fi
# The root reaches the same package mirrors as this machine, and trusts the certificates it
# trusts (a proxy on the way may sign the registries' connections).
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/" 2>/dev/null &&
  rm -f "$root/etc/apt/sources.list"
mkdir -p "$root/usr/local/share/ca-certificates"
cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/" 2>/dev/null || true

mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" || true; done
}
trap cleanup EXIT
mountInto() {  # type-or-bind source target
  mkdir -p "$3"
  if [ "$1" = bind ]; then mount --bind "$2" "$3"; else mount -t "$1" "$2" "$3"; fi
  mounts+=("$3")
}
mountInto proc proc "$root/proc"
mountInto sysfs sys "$root/sys"
mountInto bind /dev "$root/dev"
mountInto devpts devpts "$root/dev/pts"
mountInto tmpfs tmpfs "$root/dev/shm"

# The project alone, as `git clone` gives it: no build folders, caches or node_modules.
rm -rf "$root/root/ruzar"
git clone --quiet --branch "$ref" "file://$repo" "$root/root/ruzar" 2>/dev/null ||
  { git clone --quiet "file://$repo" "$root/root/ruzar" && git -C "$root/root/ruzar" checkout -q "$ref"; }
echo "debian-root-test: $(git -C "$root/root/ruzar" log --oneline -1) in $root" >&2

# A few cores: the machine may be shared.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  OMP_NUM_THREADS="${RUZAR_JOBS:-4}" NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
  bash -c "update-ca-certificates >/dev/null 2>&1; cd /root/ruzar && $command && node --version"
