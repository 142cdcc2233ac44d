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
#   scripts/make_root.sh bullseye|trixie|plain-x11|plain-x11-wayland [amd64|arm64 [PACKAGE,...]]
#
# plain-x11 is Debian 12 as a plain X11 desktop has it, a bare-X kiosk or a
# light window manager's: the X11 and xcb client libraries, fontconfig and
# FreeType, GL dispatch, D-Bus, GLib and DejaVu fonts, and no GTK, no Qt and
# no Wayland library (the script fails if one comes in); plain-x11-wayland is
# the same with Wayland's client libraries added.
# The packages after the architecture join the root's own (a desktop that
# this machine's release does not have, run from the root: labwc).
set -euo pipefail

name=${1:?usage: make_root.sh ROOT [ARCHITECTURE [PACKAGE,...]]}
arch=${2:-amd64}
extra=${3:-}
plain_x11="libx11-6,libx11-xcb1,libxcb1,libxext6,libxrender1,libxi6,libxt6,libxmu6,libxft2,libsm6,libice6,\
libfontconfig1,libfreetype6,fonts-dejavu-core,libglvnd0,libdbus-1-3,libglib2.0-0,xkb-data,locales,procps"
wayland="libwayland-client0,libwayland-cursor0"
forbidden=""
case $name in
  plain-x11) suite=bookworm packages=$plain_x11 forbidden='^(libwayland|libgtk|libqt)' ;;
  plain-x11-wayland) suite=bookworm packages=$plain_x11,$wayland forbidden='^(libgtk|libqt)' ;;
  *) suite=$name packages="libx11-6,libx11-xcb1,libxcb1,libxext6,libxrender1,libxi6,libsm6,libice6,\
libfontconfig1,libfreetype6,libdbus-1-3,$wayland,\
libwayland-egl1,libegl1,libgl1,libopengl0,libglx0,libegl-mesa0,libgl1-mesa-dri,\
xkb-data,locales,procps" ;;
esac
packages=$packages${extra:+,$extra}
locales="de_DE.UTF-8 UTF-8
de_DE ISO-8859-1
ru_RU.UTF-8 UTF-8
ru_RU ISO-8859-5
en_US.UTF-8 UTF-8"

key=$(printf '%s\n%s\n' "$packages" "$locales" | sha256sum | cut -c1-12)
store=${SETUP_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-roots}
root=$store/$name-$arch-$key
if [[ -f $root/.complete ]]; then
  echo "$root"
  exit 0
fi

mkdir -p "$store"
# One maker at a time for a root: a second waits, then finds it made.
exec 9>"$store/$name-$arch-$key.lock"
flock 9
if [[ -f $root/.complete ]]; then
  echo "$root"
  exit 0
fi
rm -rf "$root.partial"
log=$store/$name-$arch-$key.log
if ! debootstrap --arch="$arch" --variant=minbase --include="$packages" "$suite" "$root.partial" \
    http://deb.debian.org/debian >"$log" 2>&1; then
  echo "make_root.sh: debootstrap of $suite failed; the end of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
if [[ -n $forbidden ]]; then
  unwanted=$(chroot "$root.partial" dpkg-query -W -f='${Package}\n' | grep -E "$forbidden" || true)
  if [[ -n $unwanted ]]; then
    echo "make_root.sh: $name is to have none of them, and its packages brought in:" $unwanted >&2
    exit 1
  fi
fi
printf '%s\n' "$locales" >"$root.partial/etc/locale.gen"
chroot "$root.partial" locale-gen >>"$log" 2>&1
rm -rf "$root.partial"/var/cache/apt/archives/*.deb
touch "$root.partial/.complete"
rm -rf "$root"
mv "$root.partial" "$root"
echo "$root"
