#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a fixed time.
#   bash scripts/fuzz.sh               # 20 seconds per target (the test command's budget)
#   bash scripts/fuzz.sh 3600          # the long run: one hour per target
#   bash scripts/fuzz.sh --build-only  # builds the targets and runs none
# The targets run as many at a time as there are cores (FUZZ_JOBS gives
# another number), each one process for its full time; their reports are
# shown one target after another, in the corpus's order.
# A finding stops the run with a non-zero exit; the crashing input is left in
# build/fuzz/findings/. A target that checks properties of its own prints the
# one violated and the input decoded (fuzz_studio: the text and the range).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

secondi=${1:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target $(cd tests/fuzz/corpus && ls | sed "s/^/fuzz_/")
[ "$secondi" = --build-only ] && exit 0

fuzz=build/fuzz/tests/fuzz
mkdir -p build/fuzz/findings build/fuzz/reports
target_list=$(cd tests/fuzz/corpus && ls)

# One target for its time; its report into build/fuzz/reports/TARGET.
esegui() {
  local target=$1 lavoro=build/fuzz/corpus/$1
  mkdir -p "$lavoro"
  "$fuzz/fuzz_$target" -max_total_time="$secondi" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- \
    "$lavoro" "tests/fuzz/corpus/$target" > build/fuzz/reports/"$target" 2>&1 || true
}

insieme=${FUZZ_JOBS:-$(nproc)}
in_corso=0
for target in $target_list; do
  if [ "$in_corso" -ge "$insieme" ]; then
    wait -n || true
    in_corso=$((in_corso - 1))
  fi
  esegui "$target" &
  in_corso=$((in_corso + 1))
done
wait

for target in $target_list; do
  echo "== fuzz_$target: ${secondi}s"
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==ERROR|SUMMARY|fuzz_[a-z]+: |  (text|range) )' \
    build/fuzz/reports/"$target" || true
  if ls build/fuzz/findings/"$target"-* >/dev/null 2>&1; then
    echo "fuzz_$target: FINDING in build/fuzz/findings" >&2
    exit 1
  fi
done
echo "fuzzing: no findings"
