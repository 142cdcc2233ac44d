#!/usr/bin/env bash
# Builds the wizard and passes every test: once as released, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded run of
# each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build test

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
echo "== Fuzzing, bounded (libFuzzer, ASan + UBSan)"
scripts/fuzz.sh check
