#!/usr/bin/env bash
# Builds the wizard and passes every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, once for 64-bit Arm
# (cross-compiled; its tests under emulation, its shipped folder walked on
# X11 and Wayland and in Debian 11 and 13 arm64 roots), once for Windows
# (cross-compiled with MinGW-w64; its tests and Setup.exe under Wine), then a
# bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build qt-source test cross windows reproduce

echo "== Formatting (.clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== Release build"
run_suite build
echo "== Sanitized build (ASan + UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSETUP_SANITIZE=ON
echo "== aarch64 build (cross-compiled; its tests under qemu)"
run_suite build-aarch64 --toolchain cmake/aarch64-linux-gnu.cmake
echo "== Windows build (cross-compiled; its tests and Setup.exe's zip under Wine)"
run_suite build-windows --toolchain cmake/x86_64-w64-mingw32.cmake
echo "== Fuzzing, bounded (libFuzzer, ASan + UBSan)"
scripts/fuzz.sh check
