#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (into build/fuzz) and runs each for SECONDS
# (default 60), starting from its committed seed corpus fuzz/corpus/<name>/.
# New inputs the fuzzer finds go to build/fuzz/corpus/<name>/ (never into the
# committed seeds); a crashing input is kept in build/fuzz/findings/<name>/.
#
#   bash tools/fuzz.sh [SECONDS]
#   FUZZ_TARGETS="utf8 color" bash tools/fuzz.sh 30   # only these targets
#   FUZZ_JOBS=4 bash tools/fuzz.sh 600                # four targets at a time
#   FUZZ_WORKERS=3 bash tools/fuzz.sh 600             # three processes per target
#
# Prints one line per target with its executions; exits 1 when any target
# found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
JOBS="${FUZZ_JOBS:-1}"
WORKERS="${FUZZ_WORKERS:-1}"
bash tools/setup.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHALCYRA_FUZZ=ON -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
cmake --build build/fuzz --target halcyra_fuzz

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for source in fuzz/fuzz_*.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("${name#fuzz_}")
  done
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
rm -rf build/fuzz/logs
mkdir -p build/fuzz/logs

run_one() {
  local name="$1"
  local binary="build/fuzz/fuzz/fuzz_$name"
  local seeds="fuzz/corpus/$name"
  local work="build/fuzz/corpus/$name"
  local findings="build/fuzz/findings/$name"
  local log="build/fuzz/logs/$name"
  mkdir -p "$work" "$findings" "$seeds"
  # Short inputs reach the same branches of the text parsers far more often;
  # the store file needs room for a few pages.
  local maxLen=1024
  [ "$name" = "stored_values" ] && maxLen=4096
  [ "$name" = "store_file" ] && maxLen=32768
  # WORKERS instances share the work corpus, so each finds what the others found.
  local pids=() k status=0
  for k in $(seq 1 "$WORKERS"); do
    "$binary" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len="$maxLen" \
      -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds" >"$log.$k.log" 2>&1 &
    pids+=($!)
  done
  for k in "${pids[@]}"; do wait "$k" || status=1; done
  local runs
  runs="$(cat "$log".*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' | grep -o '[0-9]*$' \
          | awk '{ s += $1 } END { print s + 0 }')"
  if [ "$status" -eq 0 ]; then
    printf 'fuzz %-16s ok    %12s executions in %ss (%s workers)\n' "$name" "$runs" "$SECONDS_EACH" "$WORKERS"
  else
    printf 'fuzz %-16s FAULT (see %s.*.log, input in %s)\n' "$name" "$log" "$findings"
    cat "$log".*.log | grep -m 5 -E 'ERROR|property broken|runtime error' || true
    return 1
  fi
}

failed=0
running=0
for name in "${targets[@]}"; do
  if [ ! -x "build/fuzz/fuzz/fuzz_$name" ]; then
    echo "fuzz $name: no such target"
    failed=1
    continue
  fi
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
