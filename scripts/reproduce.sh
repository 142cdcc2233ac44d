#!/usr/bin/env bash
# Builds the commit's three archives (x86-64, aarch64, the Windows zip)
# twice, each time from an empty Qt cache, in a clone of its own in another
# folder, and compares them with diffoscope: the second build with another
# time zone, locale, umask and number of jobs, later, and (run as root) as
# another user. Every Qt is built twice, so it is run by hand
# (CONTRIBUTING.md says when), not by scripts/test.sh, whose second build
# reuses the cached Qt (tests/package/BuiltAgain.cmake).
#
#   scripts/reproduce.sh [WORK]    (default: ${TMPDIR:-/tmp}/setup-reproduce)
#
# WORK/first and WORK/second hold each build's tree, cache and build
# folders; WORK/<archive>.diffoscope.txt what differs, where anything does.
# JOBS (default 3) is the first build's number of jobs, the second's is one
# more: the two run side by side.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" build qt-source cross windows reproduce
work=$(realpath -m "${1:-${TMPDIR:-/tmp}/setup-reproduce}")
jobs=${JOBS:-3}
commit=$(git -C "$top" rev-parse HEAD)
if [[ -n $(git -C "$top" status --porcelain --untracked-files=no) ]]; then
  echo "reproduce.sh: the tree has changes not committed; $commit is what is built" >&2
fi
rm -rf "$work"
mkdir -p "$work"

# One build of everything from a clone of the commit in FOLDER, with its own
# empty Qt cache, on JOBS jobs; the environment says the rest.
build_all() {
  local folder=$1 jobs=$2 tree=$1/a-tree/setup
  export SETUP_QT_CACHE=$folder/qt-cache CMAKE_BUILD_PARALLEL_LEVEL=$jobs
  cd "$tree"
  scripts/qt_source.sh qt6-base >/dev/null
  scripts/qt_source.sh qt6-wayland >/dev/null
  local build toolchain targets
  for build in build build-aarch64 build-windows; do
    toolchain=()
    targets=(folder_programs launch_Setup launch_setupcheck script_fonts)
    case $build in
      build-aarch64) toolchain=(--toolchain cmake/aarch64-linux-gnu.cmake) ;;
      build-windows) toolchain=(--toolchain cmake/x86_64-w64-mingw32.cmake) targets=(Setup) ;;
    esac
    echo "== $folder: $build"
    cmake -S . -B "$build" -G Ninja "${toolchain[@]}" -DBUILD_TESTING=OFF >"$folder/$build.log" 2>&1
    cmake --build "$build" -j "$jobs" --target "${targets[@]}" >>"$folder/$build.log" 2>&1
    (cd "$build" && cpack --config CPackConfig.cmake) >>"$folder/$build.log" 2>&1
  done
}

# The two clones: another depth of folder, files of another age.
git clone -q --no-hardlinks "$top" "$work/first/a-tree/setup"
git -C "$work/first/a-tree/setup" checkout -q --detach "$commit"
mkdir -p "$work/second/a-tree"
git clone -q --no-hardlinks "$top" "$work/second/a-tree/setup"
git -C "$work/second/a-tree/setup" checkout -q --detach "$commit"
touch -d "2001-02-03 04:05" "$work/second/a-tree/setup/CMakeLists.txt"

(umask 022 && export TZ=UTC LC_ALL=C.UTF-8 && build_all "$work/first" "$jobs") &
first=$!
# The second: started later, as another user where this one is root.
second_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown -R nobody:nogroup "$work/second"
  second_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
sleep 61
export -f build_all
"${second_user[@]}" env HOME="$work/second" TZ=Pacific/Chatham LC_ALL=C \
  bash -c "set -euo pipefail && umask 077 && build_all '$work/second' $((jobs + 1))" &
second=$!
failed=0
wait "$first" || { echo "reproduce.sh: the first build failed (logs in $work/first)" >&2; failed=1; }
wait "$second" || { echo "reproduce.sh: the second build failed (logs in $work/second)" >&2; failed=1; }
[[ $failed -eq 0 ]] || exit 1

for archive in build/Setup-*-Linux-x86_64.tar.xz build-aarch64/Setup-*-Linux-aarch64.tar.xz \
               build-windows/Setup-*-Windows-x86_64.zip; do
  for one in "$work"/first/a-tree/setup/$archive; do
    name=${one#"$work/first/a-tree/setup/"}
    other=$work/second/a-tree/setup/$name
    if cmp -s "$one" "$other" && cmp -s "$one.sha256" "$other.sha256"; then
      echo "$name: the same bytes ($(cut -d' ' -f1 "$one.sha256"))"
    else
      report=$work/$(basename "$name").diffoscope.txt
      diffoscope --text "$report" "$one" "$other" >/dev/null 2>&1 || true
      echo "$name: differs; diffoscope's report: $report"
      failed=1
    fi
  done
done
exit $failed
