# Sourced by qtbase/build.sh and qtwayland/build.sh: what building a part of
# Qt from Debian's source takes, once for both. A script sources it after
# `set -euo pipefail`, with its own usage: [--where] ARCH TRIPLET [TOOLCHAIN_FILE].

qt_build_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# where, arch, triplet, toolchain and compiler from the script's arguments.
qt_build_arguments() {
  where=""
  if [[ ${1:-} == --where ]]; then
    where=1
    shift
  fi
  arch=${1:?usage: build.sh [--where] ARCH TRIPLET [TOOLCHAIN_FILE]}
  triplet=${2:?usage: build.sh [--where] ARCH TRIPLET [TOOLCHAIN_FILE]}
  toolchain=${3:-}
  compiler=g++
  [[ -n $toolchain ]] && compiler=$triplet-g++
  return 0
}

# The checked .dsc of a source (qt6-base, qt6-wayland); the script ends where
# scripts/qt_source.sh has not fetched it.
qt_checked_source() {
  local dsc
  dsc=$("$qt_build_top/scripts/qt_source.sh" --where "$1")
  if [[ ! -f $dsc.checked ]]; then
    echo "build.sh: $(basename "$dsc") is not here; scripts/qt_source.sh fetches it" >&2
    exit 1
  fi
  echo "$dsc"
}

# An installed package's version for the target's architecture.
installed() { dpkg-query -W -f='${Version}' "$1:$arch" 2>/dev/null || echo none; }

# What of a folder's patches goes into the key: the series and each patch.
qt_patches() {
  cat "$1/patches/series"
  while read -r patch; do [[ -n $patch ]] && cat "$1/patches/$patch"; done <"$1/patches/series"
  return 0
}

# The inputs every build shares: this file, the toolchain file, the compiler.
qt_common_inputs() {
  cat "$qt_build_top/scripts/qt_build.sh"
  [[ -n $toolchain ]] && cat "$toolchain"
  "$compiler" --version | head -n 1
}

# The prefix Qt is built for and names in its programs (QLibraryInfo's),
# staged into the cache (CMake's CMAKE_STAGING_PREFIX, configure's
# -extprefix): one fixed name, so no program names the builder's cache and
# two caches give the same bytes. The static programs look up nothing there.
qt_compiled_prefix=/opt/setup-qt

# prefix (the cache's folder for NAME-KEY), printed and the script ended
# where it is only asked for or already built; else, once this builder
# holds its lock, work and log made ready.
qt_build_prefix() {
  local store=${SETUP_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-qt}
  prefix=$store/build/$1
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
  work=$store/work/$1
  log=$prefix.log
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  : >"$log"
}

fail() {
  echo "build.sh: $1; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}

# DSC into FOLDER, then the patches of PATCHES (a folder of this tree with
# patches/series): dpkg-source holds each file to the .dsc's checksums and
# applies Debian's patches.
qt_unpack() {
  dpkg-source --no-copy -x "$1" "$2" >>"$log" 2>&1 || fail "$(basename "$1") did not unpack"
  while read -r patch; do
    [[ -n $patch ]] || continue
    patch -d "$2" -p1 --no-backup-if-mismatch --forward <"$3/patches/$patch" >>"$log" 2>&1 ||
      fail "${3#"$qt_build_top"/}/patches/$patch does not apply"
  done <"$3/patches/series"
}

# The same bytes from any cache, user, time, locale or number of jobs: the
# build's folders (work, prefix) mapped to fixed names wherever the compiler
# writes a path (__FILE__, debug information), every time stamp (rcc's)
# from the source's Debian changelog, as dpkg-buildpackage sets it (not the
# caller's SOURCE_DATE_EPOCH: the cache's key does not hold it), and one
# locale and time zone. Sets prefix_maps; SOURCE is an unpacked source.
qt_reproducible() {
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$1/debian/changelog" -STimestamp)
  export SOURCE_DATE_EPOCH LC_ALL=C.UTF-8 TZ=UTC
  prefix_maps="-ffile-prefix-map=$work=/build/setup-qt -ffile-prefix-map=$prefix=$qt_compiled_prefix"
}

# -DFEATURE_<name>=OFF for each feature a features file lists (a name, then
# why, a line).
qt_features_off() {
  local feature _
  while read -r feature _; do
    [[ -z $feature || $feature == \#* ]] && continue
    echo "-DFEATURE_$feature=OFF"
  done <"$1"
}
