#!/usr/bin/env bash
# Kills the real game (built with the sanitizers, drawing off screen) with
# SIGKILL at random moments of write-heavy scripted sessions and checks the
# store after each kill: integrity, a dense roster, no unrelated key lost, the
# last confirmed step there whole, and a clean restart on that store.
#
#   bash tools/crash_test.sh [RUNS]      # default 24 runs, well under 2 minutes
#
# CRASH_JOBS runs that many sessions at once (default 4); CRASH_SEED repeats a
# run's random choices; KEEP=1 keeps the work folder of every run.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-24}"
bash tools/setup.sh
if [ ! -f build/test/build.ninja ]; then
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALCYRA_SANITIZE=ON >/dev/null
fi
cmake --build build/test --target halcyra >/dev/null
args=(build/test/halcyra "$RUNS" --jobs "${CRASH_JOBS:-4}")
[ -n "${CRASH_SEED:-}" ] && args+=(--seed "$CRASH_SEED")
[ "${KEEP:-0}" = 1 ] && args+=(--keep)
python3 tools/crash_test.py "${args[@]}"
