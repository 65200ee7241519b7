#!/usr/bin/env bash
# The thread check: builds everything with ThreadSanitizer into build/tsan and
# runs every test program there, then plays the real game headless for a few
# seconds of frames with the default sound driver (on a machine without a sound
# card the device fails to open and a silent thread runs the mixer) and with
# SDL's dummy device, quitting while the device may still be opening. The first
# report of a data race ends that program with a failure.
#
#   bash tools/tsan.sh        # the test command runs it after the other tests
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALCYRA_TSAN=ON -DHALCYRA_BENCH=OFF >/dev/null
cmake --build build/tsan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
ctest --test-dir build/tsan --output-on-failure -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/walk.txt" <<'EOF'
wait 1
tap Canvas/Buttons/SinglePlayer
wait 2
back
wait 1
EOF
for driver in default dummy; do
  if [ "$driver" = default ]; then unset SDL_AUDIODRIVER; else export SDL_AUDIODRIVER=$driver; fi
  if ! build/tsan/halcyra --data-dir "$work/$driver" --script "$work/walk.txt" >"$work/$driver.log" 2>&1 \
    || grep -q "ThreadSanitizer" "$work/$driver.log"; then
    cat "$work/$driver.log"
    echo "The game under ThreadSanitizer failed (sound driver: $driver)" >&2
    exit 1
  fi
done
echo "ThreadSanitizer: no report"
