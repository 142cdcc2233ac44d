#!/usr/bin/env bash
# Builds (once) the Qt that Setup.exe is linked with: Debian's source of the
# exact qtbase installed (scripts/qt_source.sh fetches and checks it),
# Debian's patches, then ours (qtbase/patches/series), then the Windows
# build's own (qtbase/windows/patches/series, which the Linux Qts do not
# take, so a change there rebuilds only this one), cross-built with
# MinGW-w64 as static libraries with only what the wizard uses:
# qtbase/features.txt, then qtbase/windows.txt (Core, Gui, Widgets, the
# Windows platform and Qt's Windows styles, and Test for the unit tests).
# Prints the installed prefix, kept in ${SETUP_QT_CACHE:-~/.cache/setup-qt}/build
# under a name made of the target and a digest of every input (the source,
# the patches, the features, this script, the toolchain, the compiler, the
# machine's Qt whose tools it runs), as qtbase/build.sh does.
#
#   qtbase/windows.sh ARCH TRIPLET TOOLCHAIN_FILE           build if missing
#   qtbase/windows.sh --where ARCH TRIPLET TOOLCHAIN_FILE   only print the prefix
#
# Qt's tools (moc, rcc, uic) run while building: Debian's Qt of this machine
# (QT_HOST_PATH in the toolchain file).
set -euo pipefail
source "$(dirname "$0")/../scripts/qt_build.sh"
qt_build_arguments "$@"
[[ -n $toolchain ]] || { echo "windows.sh: a toolchain file is needed (cmake/x86_64-w64-mingw32.cmake)" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

base_dsc=$(qt_checked_source qt6-base)
key=$({
  sha256sum "$base_dsc" | cut -d' ' -f1
  cat "$0" "$here/features.txt" "$here/windows.txt"
  qt_patches "$here"
  qt_patches "$here/windows"
  qt_common_inputs
  dpkg-query -W -f='${Version}' qt6-base-dev mingw-w64-x86-64-dev 2>/dev/null
} | sha256sum | cut -c1-12)
qt_build_prefix "$arch-$key"

echo "Building Setup.exe's Qt for $arch from $(basename "$base_dsc") (log: $log)" >&2
qt_unpack "$base_dsc" "$work/qtbase" "$here"
while read -r patch; do
  [[ -n $patch ]] || continue
  patch -d "$work/qtbase" -p1 --no-backup-if-mismatch --forward <"$here/windows/patches/$patch" >>"$log" 2>&1 ||
    fail "qtbase/windows/patches/$patch does not apply"
done <"$here/windows/patches/series"
qt_reproducible "$work/qtbase"

# Every function and datum in a section of its own, which the program's link
# drops unused. No link-time optimisation objects: MinGW-w64's linker plugin
# does not read those of Qt's bundled C libraries (zlib, libpng), and a
# static link would find none of their symbols.
sections="-ffunction-sections -fdata-sections $prefix_maps"
options=(-G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_compiled_prefix"
         -DCMAKE_STAGING_PREFIX="$prefix"
         -DBUILD_SHARED_LIBS=OFF -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF "-DCMAKE_C_FLAGS=$sections"
         "-DCMAKE_CXX_FLAGS=$sections" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
         -DFEATURE_optimize_size=ON -DINPUT_opengl=no -DFEATURE_accessibility=ON)
mapfile -t -O ${#options[@]} options < <(qt_features_off "$here/features.txt")
# windows.txt after features.txt: the later setting holds.
while read -r feature setting _; do
  [[ -z $feature || $feature == \#* ]] && continue
  options+=("-DFEATURE_$feature=${setting^^}")
done <"$here/windows.txt"
{
  cmake -S "$work/qtbase" -B "$work/qtbase-build" "${options[@]}" &&
    cmake --build "$work/qtbase-build" &&
    cmake --install "$work/qtbase-build"
} >>"$log" 2>&1 || fail "the build failed"
cp "$work/qtbase-build/config.summary" "$prefix/config.summary" 2>/dev/null || true
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
