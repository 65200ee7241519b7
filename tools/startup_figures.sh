#!/usr/bin/env bash
# Start-up figures, side by side: the game reaching the start screen at rest
# (--quit-at-rest, nothing written but the store) against the floor, a bare
# program that opens the same SDL window with a GL renderer, clears and
# presents once (bench/floor/BareWindow.cpp; where the game draws with SDL's
# software renderer instead, as on a machine without a graphics chip, the
# floor still pays for GL). In a real window (the display in
# DISPLAY, or a private Xvfb on XVFB_DISPLAY such as :95) and without a display
# (dummy video driver). Prints median wall times from spawn to the picture at
# rest and of whole runs (the floor and the game in turn), median peak memory, and one
# --trace-startup of each case. GAME=path measures another build of the game.
#
#   XVFB_DISPLAY=:95 RUNS=40 bash tools/startup_figures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
cmake --build build/release --target halcyra bare_window >/dev/null
RUNS=${RUNS:-30}
GAME=${GAME:-build/release/halcyra}
FLOOR=build/release/bare_window

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -n "${XVFB_DISPLAY:-}" ]; then
  Xvfb "$XVFB_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$XVFB_DISPLAY
  sleep 1
fi

game="$GAME --data-dir $work/data --quit-at-rest"
# The first start creates the store; the figures are of the starts after it.
SDL_VIDEODRIVER=dummy $game >/dev/null 2>&1

median_peak_mib() {
  for _ in 1 2 3 4 5 6 7 8 9; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; done \
    | sort -n | sed -n 5p | awk '{ printf "%.1f", $1 / 1024 }'
}

side_by_side() {
  local label=$1
  # Whole runs and the time to the picture at rest, from the moment the
  # process is spawned (the floor says when it has presented, the game's
  # trace is printed once at rest), the floor and the game in turn in every
  # round so that a change of load on the machine hits both alike.
  python3 - "$RUNS" "$FLOOR" "$game" "$label" <<'PY'
import os, statistics, subprocess, sys, time
def run(command, env, marker=None):
    start = time.perf_counter()
    p = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env)
    seen = None
    for line in p.stderr:
        if marker and seen is None and marker in line:
            seen = time.perf_counter()
    p.wait()
    end = time.perf_counter()
    return ((seen or end) - start) * 1e3, (end - start) * 1e3
floor_cmd, game_cmd = sys.argv[2].split(), sys.argv[3].split()
traced = dict(os.environ, BARE_WINDOW_TRACE="1")
whole = {"floor": [], "game": []}
rest = {"floor": [], "game": []}
for i in range(int(sys.argv[1]) + 3):
    rounds = [("floor", run(floor_cmd, os.environ)), ("game", run(game_cmd, os.environ)),
              ("floor", run(floor_cmd, traced, b"clear and present")),
              ("game", run(game_cmd + ["--trace-startup"], os.environ, b"  total"))]
    if i < 3:
        continue
    (_, (_, fw)), (_, (_, gw)), (_, (fr, _)), (_, (gr, _)) = rounds
    whole["floor"].append(fw); whole["game"].append(gw); rest["floor"].append(fr); rest["game"].append(gr)
label, n = sys.argv[4], len(whole["floor"])
for name, times in (("whole runs", whole), ("to the picture at rest", rest)):
    floor, game = statistics.median(times["floor"]), statistics.median(times["game"])
    print(f"{label}: {name}: floor {floor:6.1f} ms, game {game:6.1f} ms, game / floor {game / floor:4.2f}, "
          f"game - floor {game - floor:6.1f} ms (medians of {n} interleaved runs)")
PY
  local fp gp
  fp=$(median_peak_mib $FLOOR)
  gp=$(median_peak_mib $game)
  echo "$label: peak memory floor $fp MiB, game $gp MiB, game - floor $(awk "BEGIN { printf \"%.1f\", $gp - $fp }") MiB"
  if [ -n "${DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
    # The same floor without GL, for a game that draws with SDL's software renderer.
    local sp
    sp=$(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 median_peak_mib $FLOOR)
    echo "$label: peak memory of the floor drawing with SDL's software renderer $sp MiB, game - that floor $(awk "BEGIN { printf \"%.1f\", $gp - $sp }") MiB"
  fi
  # Which renderer the game chose (the floor always draws with GL in a window).
  $game --trace-startup 2>&1 >/dev/null | sed -n -e '/graphics device\|GL driver\|Drawing with/p' -e '/Start-up trace/,/total/p'
}

if [ -n "${DISPLAY:-}" ]; then
  side_by_side "window ($DISPLAY)"
else
  echo "No DISPLAY and no XVFB_DISPLAY: the window figures are left out"
fi
SDL_VIDEODRIVER=dummy side_by_side "no display (dummy driver)"

# Quitting while the sound is still being set up: off screen a script's frames
# run at once, so a run of a fifth of a second of frames ends while the device
# (the default driver, which may fail and sleep) is still opening. Its whole
# run against the same start quitting at rest, before any sound work.
printf 'wait 0.2\n' >"$work/wait.txt"
SDL_VIDEODRIVER=dummy hyperfine -N -w 3 -r "$RUNS" --export-json "$work/sound.json" "$game" \
  "$GAME --data-dir $work/data --script $work/wait.txt" >/dev/null 2>&1 || true
python3 - "$work/sound.json" <<'PY'
import json, sys
rest, sound = (r["median"] * 1e3 for r in json.load(open(sys.argv[1]))["results"])
print(f"no display, default sound driver: whole run quitting at rest {rest:6.1f} ms, "
      f"quitting while the sound opens {sound:6.1f} ms, ratio {sound / rest:4.2f}")
PY
