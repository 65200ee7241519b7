#!/usr/bin/env bash
# Renders the places where text is small, long or coloured, in every language
# and at the smallest window (SIZE, default 360x640), into OUT-DIR (default
# build/screenshots/readable): the drawn card, a short and a long timeline
# with the card minimised over it, the players screen with one player, a long name without
# spaces and an empty name, the name input at its limit, the rounds slider at
# both ends, the hand-over between players with pale colours and the final
# table. LANGS (default "en es fr zhHans") and SIZE choose what to render. Set
# BUILD_DIR to reuse a build of the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/readable}"
size="${SIZE:-360x640}"
source tools/shots_common.sh
shots_prepare "$out"

source tools/match_nodes.sh

source tools/seed_store.sh

# run DIR SCENE SCRIPT SHOT
run() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --size "$size" --data-dir "$1" --scene "$2" --script "$3" --screenshot "$4" 2>"$work/log" || {
    cat "$work/log" >&2
    exit 1
  }
}

for lang in ${LANGS:-en es fr zhHans}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "misc/version|0|1.0.0")
  sfx="$lang-$size"

  # Solo: the initial card laid, the drawn card shown and minimised.
  cat > "$work/solo.script" <<STEPS
tap $CARD_FRONT
shot $out/card-shown-$sfx.png
tap $CARD_FRONT
STEPS
  seed "$work/solo" "${common[@]}"
  run "$work/solo" Game "$work/solo.script" "$out/timeline-minimised-$sfx.png"

  # Players: one player (no Next), then a long name without spaces and an
  # empty name, then the input filled to its limit.
  seed "$work/one" "${common[@]}" "players/0/name|0|Ana" "players/0/color|0|2ecc71"
  echo "wait 0.3" > "$work/one.script"
  run "$work/one" Players "$work/one.script" "$out/players-one-$sfx.png"
  seed "$work/players" "${common[@]}" "players/0/name|0|Ana" "players/0/color|0|b9bb00" \
    "players/1/name|0|Maximiliankowalczykowski" "players/1/color|0|2ecc71" "players/2/name|0|" "players/2/color|0|3498db"
  cat > "$work/players.script" <<STEPS
shot $out/players-names-$sfx.png
tap Canvas/Players/AddPlayer
type Abcdefghijklmnopqrstuvwxyz
STEPS
  run "$work/players" Players "$work/players.script" "$out/players-limit-$sfx.png"

  # Categories: the rounds slider at its minimum and at its maximum.
  echo "wait 0.3" > "$work/wait.script"
  seed "$work/min" "${common[@]}" "settings/numrounds|1|2"
  run "$work/min" Categories "$work/wait.script" "$out/rounds-min-$sfx.png"
  seed "$work/max" "${common[@]}" "settings/numrounds|1|24"
  run "$work/max" Categories "$work/wait.script" "$out/rounds-max-$sfx.png"

  # Three players in pale colours, two rounds: the hand-overs (with the
  # header behind them) and the final table.
  roster=("players/0/name|0|Ana" "players/0/color|0|b9bb00" "players/1/name|0|Bruno" "players/1/color|0|2ecc71"
          "players/2/name|0|" "players/2/color|0|ec38bf" "settings/numrounds|1|2")
  turn="tap $TOUCH_AREA
tap $CARD_FRONT
tap $FIRST_GAP
tap $CARD_BACK"
  cat > "$work/multi.script" <<STEPS
tap Canvas/Buttons/Multiplayer
tap Canvas/Next
tap Canvas/Next
tap $CARD_FRONT
shot $out/handover-first-$sfx.png
$turn
shot $out/handover-second-$sfx.png
$turn
shot $out/handover-third-$sfx.png
$turn
$turn
tap $TOUCH_AREA
tap $CARD_FRONT
shot $out/timeline-long-$sfx.png
tap $FIRST_GAP
tap $CARD_BACK
$turn
STEPS
  seed "$work/multi" "${common[@]}" "${roster[@]}"
  run "$work/multi" Start "$work/multi.script" "$out/final-scores-$sfx.png"
done
echo "screenshots in $out"
