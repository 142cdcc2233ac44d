#!/usr/bin/env bash
# Installs the Debian packages that are missing for the given purposes
# (build, run, test (with CycloneDX's schema, fetched once by
# scripts/cyclonedx_schema.sh), cross: the aarch64 build and its emulated runs; windows:
# the Windows build, its tests and Setup.exe under Wine; reproduce: what
# compares two builds, byte by byte (scripts/reproduce.sh); qt-source:
# Debian's sources of the Qt the shipped folder's programs are built on, with
# what that build links against, fetched once by scripts/qt_source.sh); quick
# when everything is already there.
set -euo pipefail

declare -A needs=(
  [build]="cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-wayland qt6-tools-dev qt6-l10n-tools icu-devtools libxcb1-dev libfontconfig-dev libwayland-dev libxkbcommon-dev libfreetype-dev libzstd-dev zstd pkg-config patchelf xz-utils fonts-liberation fonts-dejavu-core fonts-noto-core fonts-noto-ui-core fonts-noto-cjk libharfbuzz-bin"
  [qt-source]="dpkg-dev xz-utils libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-render-util0-dev libxcb-util-dev libxcb-randr0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev libxcb-xfixes0-dev libxcb-xkb-dev libxcb-render0-dev libxkbcommon-x11-dev libatspi2.0-dev"
  [run]="xvfb openbox tint2 wmctrl x11-utils at-spi2-core dbus python3-pyatspi python3-gi gir1.2-atspi-2.0 xdotool imagemagick"
  [test]="python3-jsonschema clang-format clang libclang-rt-14-dev xvfb openbox xfwm4 twm mutter kwin-x11 weston kwin-wayland kwin-style-breeze sway cage grim wtype gnome-shell libwayland-dev plasma-wayland-protocols pkg-config x11-utils at-spi2-core dbus python3-pyatspi python3-gi gir1.2-atspi-2.0 gir1.2-glib-2.0 xdotool wmctrl imagemagick strace debootstrap"
)

needs[reproduce]="diffoscope-minimal git"
needs[windows]="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev python3 osslsigncode openssl wine wine64 fonts-wine zip unzip xvfb openbox xdotool x11-utils xclip imagemagick"
needs[cross]="libxcb-icccm4-dev:arm64 libxcb-image0-dev:arm64 libxcb-keysyms1-dev:arm64 libxcb-render-util0-dev:arm64 libxcb-util-dev:arm64 libxcb-randr0-dev:arm64 libxcb-shape0-dev:arm64 libxcb-shm0-dev:arm64 libxcb-sync-dev:arm64 libxcb-xfixes0-dev:arm64 libxcb-xkb-dev:arm64 libxcb-render0-dev:arm64 libxkbcommon-x11-dev:arm64 libatspi2.0-dev:arm64 crossbuild-essential-arm64 qt6-base-dev:arm64 qt6-base-private-dev:arm64 qt6-wayland:arm64 libxkbcommon-dev:arm64 libwayland-dev:arm64 libfreetype-dev:arm64 libzstd-dev:arm64 libfontconfig-dev:arm64 libharfbuzz-subset0:arm64 qemu-user-static binfmt-support"

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

wanted=()
for purpose in "$@"; do
  [[ -n "${needs[$purpose]:-}" ]] || { echo "deps.sh: unknown purpose '$purpose'" >&2; exit 2; }
  read -ra list <<<"${needs[$purpose]}"
  wanted+=("${list[@]}")
done

# arm64 packages beside this machine's own (Debian's multiarch).
if [[ " $* " == *" cross "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The bills of materials' schema, from the npm registry (Debian's npm where
# the machine has no npm of its own).
if [[ " $* " == *" test "* ]]; then
  command -v npm >/dev/null || { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm >/dev/null; }
  "$(dirname "$0")/cyclonedx_schema.sh" >/dev/null
fi

if [[ " $* " == *" qt-source "* ]]; then
  "$(dirname "$0")/qt_source.sh" qt6-wayland >/dev/null
  "$(dirname "$0")/qt_source.sh" qt6-base >/dev/null
fi

# aarch64 programs run under qemu through the kernel's binfmt handler, in
# chroots too (its F flag), once the handler's file system is there.
if [[ " $* " == *" cross "* ]]; then
  [[ -e /proc/sys/fs/binfmt_misc/status ]] || $sudo mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  [[ -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ]] || $sudo update-binfmts --enable qemu-aarch64
fi
