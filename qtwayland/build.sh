#!/usr/bin/env bash
# Builds (once) Qt's Wayland client for the shipped folder: Debian's source
# of the exact version installed (scripts/qt_source.sh fetches and checks
# it), Debian's patches, then ours (qtwayland/patches/series), against the
# installed qtbase of the target's architecture. Only what the folder ships:
# the client library, the platform plugin, the xdg-shell integration and
# the decorations; no compositor, no GL buffer integration (features.txt).
# Prints the installed prefix, kept in ${SETUP_QT_CACHE:-~/.cache/setup-qt}/build
# under a name made of the architecture and a digest of every input (the
# source, the patches, the features, this script and scripts/qt_build.sh,
# the toolchain, the compiler, the installed qtbase and Wayland), so a
# changed input builds anew and an unchanged one is not built again.
#
#   qtwayland/build.sh ARCH TRIPLET [TOOLCHAIN_FILE]           build if missing
#   qtwayland/build.sh --where ARCH TRIPLET [TOOLCHAIN_FILE]   only print the prefix
#
# Another processor's build (a toolchain file) takes Qt's Wayland scanner,
# a program run while building, from this machine's own build, made first.
set -euo pipefail
source "$(dirname "$0")/../scripts/qt_build.sh"
qt_build_arguments "$@"
here=$(cd "$(dirname "$0")" && pwd)

dsc=$(qt_checked_source qt6-wayland)
key=$({
  sha256sum "$dsc" | cut -d' ' -f1
  cat "$0" "$here/features.txt"
  qt_patches "$here"
  qt_common_inputs
  for library in qt6-base-dev qt6-base-private-dev libwayland-dev libxkbcommon-dev; do installed "$library"; done
} | sha256sum | cut -c1-12)
qt_build_prefix "$arch-$key"

host_tools=()
if [[ -n $toolchain ]]; then
  host_arch=$(dpkg --print-architecture)
  host_triplet=$(gcc -dumpmachine)
  host_prefix=$("$0" "$host_arch" "$host_triplet")
  host_tools=("-DQt6WaylandScannerTools_DIR=$host_prefix/lib/$host_triplet/cmake/Qt6WaylandScannerTools")
fi

echo "Building Qt's Wayland client for $arch from $(basename "$dsc") (log: $log)" >&2
qt_unpack "$dsc" "$work/src" "$here"
# Installed where it is (a shared library of the machine's Qt, not shipped),
# with the folders mapped away and the time fixed all the same.
qt_reproducible "$work/src"
mapfile -t options < <(qt_features_off "$here/features.txt")
[[ -n $toolchain ]] && options+=(--toolchain "$toolchain")
{
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        "-DCMAKE_C_FLAGS=$prefix_maps" "-DCMAKE_CXX_FLAGS=$prefix_maps" \
        "${options[@]}" "${host_tools[@]}" &&
    cmake --build "$work/build" &&
    cmake --install "$work/build"
} >>"$log" 2>&1 || fail "the build failed"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
