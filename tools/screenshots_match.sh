#!/usr/bin/env bash
# Renders a match in progress without a display, into OUT-DIR (default
# build/screenshots/match): the drawn card shown, the card minimised over the
# timeline, a right and a wrong verdict, the hand-over between two players,
# the current scores and the menu during the match, and the final scores.
# Decks are shuffled, so the verdict runs are repeated until both verdicts
# have been seen (the game logs each one). LANGS="en es fr zhHans"
# renders other languages too (default en). Set BUILD_DIR to reuse a build of
# the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/match}"
source tools/shots_common.sh
shots_prepare "$out"

source tools/match_nodes.sh

source tools/seed_store.sh

# run DIR SCENE SCRIPT SHOT LOG
run() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$1" --scene "$2" --script "$3" --screenshot "$4" 2>"$5"
}

for lang in ${LANGS:-en}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "misc/version|0|1.0.0")

  # Solo: lay the initial card, look at the drawn card, minimise it, choose
  # the gap above the initial card.
  cat > "$work/solo.script" <<STEPS
tap $CARD_FRONT
shot $work/shown.png
tap $CARD_FRONT
shot $work/minimised.png
tap $FIRST_GAP
STEPS
  need_right=1 need_wrong=1
  for attempt in $(seq 1 16); do
    seed "$work/solo" "${common[@]}"
    run "$work/solo" Game "$work/solo.script" "$work/verdict.png" "$work/solo.log" || {
      cat "$work/solo.log" >&2
      exit 1
    }
    if [ $attempt = 1 ]; then
      cp "$work/shown.png" "$out/card-shown-$lang.png"
      cp "$work/minimised.png" "$out/card-minimised-$lang.png"
    fi
    if [ $need_right = 1 ] && grep -q "placed correctly" "$work/solo.log"; then
      cp "$work/verdict.png" "$out/verdict-correct-$lang.png"; need_right=0
    elif [ $need_wrong = 1 ] && grep -q "placed wrongly" "$work/solo.log"; then
      cp "$work/verdict.png" "$out/verdict-wrong-$lang.png"; need_wrong=0
    fi
    [ $need_right = 0 ] && [ $need_wrong = 0 ] && break
  done
  if [ $need_right = 1 ] || [ $need_wrong = 1 ]; then
    echo "no run gave both verdicts in 16 tries" >&2
    exit 1
  fi

  # Two players, two rounds, from the start screen: the first hand-over, the
  # second one, then every turn on the first gap, until the final scores.
  roster=("players/0/name|0|Ana" "players/0/color|0|2ecc71" "players/1/name|0|Bartholomew the Great"
          "players/1/color|0|e67e22" "settings/numrounds|1|2")
  turn="tap $TOUCH_AREA
tap $CARD_FRONT
tap $FIRST_GAP
tap $CARD_BACK"
  cat > "$work/multi.script" <<STEPS
tap Canvas/Buttons/Multiplayer
tap Canvas/Next
tap Canvas/Next
tap $CARD_FRONT
shot $out/handover-first-$lang.png
$turn
shot $out/handover-$lang.png
tap Canvas/Header/ScoreButton
shot $out/current-scores-$lang.png
tap Canvas/ScoreOverlay/Panel/Ok
tap Canvas/Header/MenuButton
shot $out/menu-$lang.png
tap Canvas/MenuOverlay/Panel/Resume
$turn
$turn
$turn
STEPS
  seed "$work/multi" "${common[@]}" "${roster[@]}"
  run "$work/multi" Start "$work/multi.script" "$out/final-scores-$lang.png" "$work/multi.log" || {
    cat "$work/multi.log" >&2
    exit 1
  }
done
echo "screenshots in $out"
