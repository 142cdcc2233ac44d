#!/usr/bin/env bash
# Builds (once) the Qt the shipped folder's programs are linked with: Debian's
# source of the exact qtbase and qtwayland installed (scripts/qt_source.sh
# fetches and checks them), Debian's patches, then ours (qtbase/patches/series,
# qtwayland/patches/series), as static libraries with only what the wizard
# and setupcheck use (qtbase/features.txt says what is left out and why):
# Core, Gui, Widgets and D-Bus (loaded at run time, for the accessibility
# bus), the xcb, Wayland and offscreen platforms, the xdg-shell integration,
# compose input. Prints the installed prefix, kept in
# ${SETUP_QT_CACHE:-~/.cache/setup-qt}/build under a name made of the
# architecture and a digest of every input (the sources, the patches, the
# features, this script, the toolchain, the compiler, the installed
# libraries it builds against), so a changed input builds anew and an
# unchanged one is not built again.
#
#   qtbase/build.sh ARCH TRIPLET [TOOLCHAIN_FILE]           build if missing
#   qtbase/build.sh --where ARCH TRIPLET [TOOLCHAIN_FILE]   only print the prefix
#
# Qt's tools (moc, rcc, uic, the Wayland scanner) are programs run while
# building: another processor's build takes them from this machine, Debian's
# Qt (QT_HOST_PATH in the toolchain file) and the Wayland scanner of this
# machine's build of Qt's Wayland client (qtwayland/build.sh), made first.
set -euo pipefail
source "$(dirname "$0")/../scripts/qt_build.sh"
qt_build_arguments "$@"
here=$(cd "$(dirname "$0")" && pwd)
wayland=$qt_build_top/qtwayland

base_dsc=$(qt_checked_source qt6-base)
wayland_dsc=$(qt_checked_source qt6-wayland)
# What the build links against or reads headers of, by its version on this machine.
libraries=(libfontconfig-dev libfreetype-dev libxkbcommon-dev libxkbcommon-x11-dev libxcb1-dev libxcb-icccm4-dev
           libxcb-image0-dev libxcb-keysyms1-dev libxcb-randr0-dev libxcb-render-util0-dev libxcb-render0-dev
           libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev libxcb-util-dev libxcb-xfixes0-dev libxcb-xkb-dev
           libatspi2.0-dev libwayland-dev qt6-base-dev)
key=$({
  sha256sum "$base_dsc" "$wayland_dsc" | cut -d' ' -f1
  cat "$0" "$here/features.txt" "$wayland/features.txt"
  qt_patches "$here"
  qt_patches "$wayland"
  qt_common_inputs
  for library in "${libraries[@]}"; do installed "$library"; done
} | sha256sum | cut -c1-12)
qt_build_prefix "static-$arch-$key"

host_options=()
if [[ -n $toolchain ]]; then
  host_arch=$(dpkg --print-architecture)
  host_triplet=$(gcc -dumpmachine)
  host_prefix=$("$wayland/build.sh" "$host_arch" "$host_triplet")
  host_options=("-DQt6WaylandScannerTools_DIR=$host_prefix/lib/$host_triplet/cmake/Qt6WaylandScannerTools")
fi

echo "Building the folder's Qt for $arch from $(basename "$base_dsc") and $(basename "$wayland_dsc") (log: $log)" >&2
qt_unpack "$base_dsc" "$work/qtbase" "$here"
qt_unpack "$wayland_dsc" "$work/qtwayland" "$wayland"
qt_reproducible "$work/qtbase"

# Smallest code, whole-program optimisation at the programs' link, and every
# function and datum in a section of its own, which that link drops unused.
sections="-ffunction-sections -fdata-sections $prefix_maps"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_compiled_prefix"
        -DCMAKE_STAGING_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON "-DCMAKE_C_FLAGS=$sections" "-DCMAKE_CXX_FLAGS=$sections"
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)
[[ -n $toolchain ]] && common+=(--toolchain "$toolchain")
base_options=(-DFEATURE_optimize_size=ON -DINPUT_dbus=runtime -DINPUT_opengl=no
              -DFEATURE_xcb=ON -DFEATURE_xkbcommon=ON -DFEATURE_fontconfig=ON -DFEATURE_accessibility=ON)
mapfile -t -O ${#base_options[@]} base_options < <(qt_features_off "$here/features.txt")
mapfile -t wayland_options < <(qt_features_off "$wayland/features.txt")
{
  cmake -S "$work/qtbase" -B "$work/qtbase-build" "${common[@]}" "${base_options[@]}" &&
    cmake --build "$work/qtbase-build" &&
    cmake --install "$work/qtbase-build" &&
    cmake -S "$work/qtwayland" -B "$work/qtwayland-build" "${common[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
          "${wayland_options[@]}" "${host_options[@]}" &&
    cmake --build "$work/qtwayland-build" &&
    cmake --install "$work/qtwayland-build"
} >>"$log" 2>&1 || fail "the build failed"
# Qt's configuration summary: what the folder's Qt holds, for those who ask.
cp "$work/qtbase-build/config.summary" "$prefix/config.summary" 2>/dev/null || true
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
