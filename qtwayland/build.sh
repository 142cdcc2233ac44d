#!/usr/bin/env bash
# Builds (once) Qt's Wayland client for the shipped folder: Debian's source
# of the exact version installed (scripts/qt_source.sh fetches and checks
# it), Debian's patches, then ours (qtwayland/patches/series), against the
# installed qtbase of the target's architecture. Only what the folder ships:
# the client library, the platform plugin, the xdg-shell integration and
# the decorations; no compositor, no GL buffer integration. Prints the
# installed prefix, kept in ${SETUP_QT_CACHE:-~/.cache/setup-qt}/build under
# a name made of the architecture and a digest of every input (the source,
# the patches, this script, the toolchain, the compiler, the installed
# qtbase and Wayland), so a changed input builds anew and an unchanged one
# is not built again.
#
#   qtwayland/build.sh ARCH TRIPLET [TOOLCHAIN_FILE]           build if missing
#   qtwayland/build.sh --where ARCH TRIPLET [TOOLCHAIN_FILE]   only print the prefix
#
# Another processor's build (a toolchain file) takes Qt's Wayland scanner,
# a program run while building, from this machine's own build, made first.
set -euo pipefail

where=""
if [[ ${1:-} == --where ]]; then
  where=1
  shift
fi
arch=${1:?usage: build.sh [--where] ARCH TRIPLET [TOOLCHAIN_FILE]}
triplet=${2:?usage: build.sh [--where] ARCH TRIPLET [TOOLCHAIN_FILE]}
toolchain=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")

dsc=$("$top/scripts/qt_source.sh" --where)
if [[ ! -f $dsc.checked ]]; then
  echo "build.sh: Qt's Wayland client source is not here; scripts/qt_source.sh fetches it" >&2
  exit 1
fi
compiler=g++
[[ -n $toolchain ]] && compiler=$triplet-g++
installed() { dpkg-query -W -f='${Version}' "$1:$arch" 2>/dev/null || echo none; }
key=$({
  sha256sum "$dsc" | cut -d' ' -f1
  cat "$0" "$here/patches/series"
  while read -r patch; do cat "$here/patches/$patch"; done <"$here/patches/series"
  [[ -n $toolchain ]] && cat "$toolchain"
  "$compiler" --version | head -n 1
  installed qt6-base-dev
  installed qt6-base-private-dev
  installed libwayland-dev
  installed libxkbcommon-dev
} | sha256sum | cut -c1-12)
store=${SETUP_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-qt}
prefix=$store/build/$arch-$key
if [[ -n $where || -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$store/build"
# One builder at a time for a prefix: a second waits, then finds it built.
exec 9>"$prefix.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

host_tools=()
if [[ -n $toolchain ]]; then
  host_arch=$(dpkg --print-architecture)
  host_triplet=$(gcc -dumpmachine)
  host_prefix=$("$0" "$host_arch" "$host_triplet")
  host_tools=("-DQt6WaylandScannerTools_DIR=$host_prefix/lib/$host_triplet/cmake/Qt6WaylandScannerTools")
fi

work=$store/work/$arch-$key
log=$prefix.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
fail() {
  echo "build.sh: $1; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}
echo "Building Qt's Wayland client for $arch from $(basename "$dsc") (log: $log)" >&2
# dpkg-source holds each file to the .dsc's checksums again and applies Debian's patches.
dpkg-source --no-copy -x "$dsc" "$work/src" >"$log" 2>&1 || fail "the source did not unpack"
while read -r patch; do
  [[ -n $patch ]] || continue
  patch -d "$work/src" -p1 --no-backup-if-mismatch --forward <"$here/patches/$patch" >>"$log" 2>&1 ||
    fail "qtwayland/patches/$patch does not apply"
done <"$here/patches/series"

features=(wayland_server wayland_egl wayland_brcm wayland_drm_egl_server_buffer
          wayland_libhybris_egl_server_buffer wayland_dmabuf_server_buffer
          wayland_shm_emulation_server_buffer wayland_vulkan_server_buffer
          wayland_client_ivi_shell wayland_client_wl_shell wayland_client_qt_shell
          wayland_client_fullscreen_shell_v1)
options=()
for feature in "${features[@]}"; do options+=("-DFEATURE_$feature=OFF"); done
[[ -n $toolchain ]] && options+=(--toolchain "$toolchain")
{
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        "${options[@]}" "${host_tools[@]}" &&
    cmake --build "$work/build" &&
    cmake --install "$work/build"
} >>"$log" 2>&1 || fail "the build failed"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
