#!/usr/bin/env bash
# Renders the end of a match and keyboard play without a display, into
# OUT-DIR (default build/screenshots/review): the focus rings on a gap and on a button, the
# mark on the right gap after a wrong verdict, the match-over screen with
# its misses (and a miss shown on the timeline), and a multiplayer final
# table with its winner line. Everything is played with keys, as a player
# without a mouse would. Decks are shuffled, so the solo run is repeated
# until a wrong verdict has been seen. LANGS="en zhHans" renders other
# languages too (default en). BUILD_DIR reuses a build (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/review}"
source tools/shots_common.sh
shots_prepare "$out"
source tools/seed_store.sh

# run DIR SCENE SCRIPT SHOT LOG
run() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$1" --scene "$2" --script "$3" --screenshot "$4" 2>"$5"
}

for lang in ${LANGS:-en}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "misc/version|0|1.0.0")

  # Solo, four rounds, each card placed in the gap nearest the line; every
  # verdict and the moment its card has left are shot (on a short timeline
  # the mark shows then), the last wrong one kept.
  {
    echo "key Enter"
    for n in 1 2 3 4; do
      echo "key Space"
      echo "key Down"
      echo "wait 0.6"
      [ $n = 1 ] && echo "shot $work/focus.png"
      echo "key Enter"
      echo "wait 0.75"
      echo "shot $work/verdict-$n.png"
      echo "key Enter"
      echo "wait 0.5"
      echo "shot $work/exit-$n.png"
      echo "wait 0.6"
    done
    echo "shot $work/final.png"
    echo "key Enter"
    echo "wait 1"
    echo "shot $work/over.png"
    # The first miss by keys: Tab rings it, Enter shows where it belonged.
    echo "key Tab"
    echo "shot $work/button-ring.png"
    echo "key Enter"
    echo "wait 0.6"
    echo "shot $work/miss.png"
  } > "$work/solo.script"
  found=0
  for attempt in $(seq 1 16); do
    seed "$work/solo" "${common[@]}" "settings/numrounds|1|4"
    rm -f "$work/miss.png"
    run "$work/solo" Game "$work/solo.script" "$work/end.png" "$work/solo.log" || { cat "$work/solo.log" >&2; exit 1; }
    [ $attempt = 1 ] && cp "$work/focus.png" "$out/focus-ring-$lang.png"
    wrong=$(grep -o 'placed [a-z]*' "$work/solo.log" | grep -n wrongly | tail -1 | cut -d: -f1 || true)
    if [ -n "$wrong" ] && [ -f "$work/miss.png" ]; then
      cp "$work/verdict-$wrong.png" "$out/right-gap-mark-$lang.png"
      cp "$work/exit-$wrong.png" "$out/right-gap-mark-leaving-$lang.png"
      cp "$work/over.png" "$out/match-over-$lang.png"
      cp "$work/miss.png" "$out/miss-shown-$lang.png"
      cp "$work/button-ring.png" "$out/button-ring-$lang.png"
      found=1
      break
    fi
  done
  if [ $found = 0 ]; then
    echo "no run had a wrong verdict in 16 tries" >&2
    exit 1
  fi

  # Two players, two rounds (the fewest): the final table names the winner
  # (or winners). Each turn: close the hand-over, minimise, focus the gap
  # nearest the line, place, let the card go.
  roster=("players/0/name|0|Ana" "players/0/color|0|2ecc71" "players/1/name|0|Bo"
          "players/1/color|0|e67e22" "settings/numrounds|1|2")
  {
    echo "tap Canvas/Buttons/Multiplayer"
    echo "tap Canvas/Next"
    echo "tap Canvas/Next"
    echo "key Enter"
    for n in 1 2 3 4; do
      echo "key Enter"
      echo "key Space"
      echo "key Down"
      echo "wait 0.6"
      [ $n = 1 ] && echo "shot $out/initials-$lang.png"
      echo "key Enter"
      echo "wait 0.5"
      echo "key Enter"
    done
  } > "$work/multi.script"
  seed "$work/multi" "${common[@]}" "${roster[@]}"
  run "$work/multi" Start "$work/multi.script" "$out/winner-$lang.png" "$work/multi.log" || {
    cat "$work/multi.log" >&2
    exit 1
  }
done
echo "screenshots in $out"
