#!/usr/bin/env bash
# Fuzzes every reader of outside bytes with libFuzzer (clang, ASan + UBSan).
#   fuzz.sh check             a bounded run of each target (part of the test command)
#   fuzz.sh campaign [RUNS]   a long one: RUNS executions per target (default
#                             10 million), an hour at most each, two at a time
# A finding is saved as a file; copy it into fuzz/regressions/TARGET/ so that
# the normal test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-check}

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)"

seeds=("$top/tests/data/profile-vectors/cases" "$top/example" "$top/tests/data/authenticode")
# The targets and their bounded runs: fuzz/targets.txt.
declare -A check_runs=()
targets=()
while read -r name runs _; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  targets+=("$name")
  check_runs[$name]=$runs
done <fuzz/targets.txt

fuzz_one() {  # fuzz_one TARGET WORKDIR RUNS SECONDS
  local target=$1 work=$2 runs=$3 seconds=$4
  mkdir -p "$work/corpus" "$work/findings"
  (cd "$work" && "$top/build-fuzz/fuzz_$target" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=findings/ \
     corpus "$top/fuzz/regressions/$target" "${seeds[@]}" >log.txt 2>&1) && status=0 || status=$?
  local executed coverage
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt")
  coverage=$(grep -o 'cov: [0-9]*' "$work/log.txt" | tail -1)
  if [[ $status -ne 0 ]]; then
    echo "fuzz_$target: FINDING after ${executed:-?} executions; the input is in $work/findings:" >&2
    grep -E 'property broken|ERROR|SUMMARY' -A2 "$work/log.txt" | head -20 >&2
    return 1
  fi
  echo "fuzz_$target: ${executed} executions, ${coverage}, no finding"
}

case $mode in
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failed=0
    for target in "${targets[@]}"; do
      fuzz_one "$target" "$work/$target" "${check_runs[$target]}" 600 || failed=1
    done
    exit $failed
    ;;
  campaign)
    runs=${2:-10000000}
    work=build-fuzz/campaign
    failed=0
    for ((i = 0; i < ${#targets[@]}; i += 2)); do
      pids=()
      for target in "${targets[@]:i:2}"; do
        fuzz_one "$target" "$work/$target" "$runs" 3600 & pids+=($!)
      done
      for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    done
    exit $failed
    ;;
  *) echo "usage: fuzz.sh check | campaign [RUNS]" >&2; exit 2 ;;
esac
