#!/usr/bin/env bash
# Makes (once) a root of another Debian release in which the end-to-end tests
# run the shipped folder as a user of that release would: X11 and Wayland
# client libraries, fontconfig, a GL driver, the keyboard layouts every
# Wayland desktop has (without them Qt's Wayland client crashes) and the
# locales the code-page tests use. Prints the root's path. The root is kept
# between runs in ${SETUP_ROOTS:-~/.cache/setup-roots}, named by release,
# Debian architecture and package list, so a changed list makes a new root.
# A root of another processor's architecture runs its programs through
# qemu's user-mode emulation (scripts/deps.sh cross registers it).
#
#   scripts/make_root.sh bullseye|trixie [amd64|arm64 [PACKAGE,...]]
#
# The packages after the architecture join the root's own (a desktop that
# this machine's release does not have, run from the root: labwc).
set -euo pipefail

suite=${1:?usage: make_root.sh SUITE [ARCHITECTURE [PACKAGE,...]]}
arch=${2:-amd64}
extra=${3:-}
packages="libx11-6,libx11-xcb1,libxcb1,libxext6,libxrender1,libxi6,libsm6,libice6,\
libfontconfig1,libfreetype6,libdbus-1-3,libwayland-client0,libwayland-cursor0,\
libwayland-egl1,libegl1,libgl1,libopengl0,libglx0,libegl-mesa0,libgl1-mesa-dri,\
xkb-data,locales,procps${extra:+,$extra}"
locales="de_DE.UTF-8 UTF-8
de_DE ISO-8859-1
ru_RU.UTF-8 UTF-8
ru_RU ISO-8859-5
en_US.UTF-8 UTF-8"

key=$(printf '%s\n%s\n' "$packages" "$locales" | sha256sum | cut -c1-12)
store=${SETUP_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-roots}
root=$store/$suite-$arch-$key
if [[ -f $root/.complete ]]; then
  echo "$root"
  exit 0
fi

mkdir -p "$store"
# One maker at a time for a root: a second waits, then finds it made.
exec 9>"$store/$suite-$arch-$key.lock"
flock 9
if [[ -f $root/.complete ]]; then
  echo "$root"
  exit 0
fi
rm -rf "$root.partial"
log=$store/$suite-$arch-$key.log
if ! debootstrap --arch="$arch" --variant=minbase --include="$packages" "$suite" "$root.partial" \
    http://deb.debian.org/debian >"$log" 2>&1; then
  echo "make_root.sh: debootstrap of $suite failed; the end of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
printf '%s\n' "$locales" >"$root.partial/etc/locale.gen"
chroot "$root.partial" locale-gen >>"$log" 2>&1
rm -rf "$root.partial"/var/cache/apt/archives/*.deb
touch "$root.partial/.complete"
rm -rf "$root"
mv "$root.partial" "$root"
echo "$root"
