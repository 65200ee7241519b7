#!/usr/bin/env bash
# Renders sharing a finished match without a display, into OUT-DIR (default
# build/screenshots/share): the final score table with its share button, the
# toast that tells where the picture went, and the shared picture itself as
# the game wrote it beside the store. LANGS="en es fr zhHans" renders other
# languages too (default en). Set BUILD_DIR to reuse a build of the game
# (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/share}"
source tools/shots_common.sh
shots_prepare "$out"

source tools/match_nodes.sh

source tools/seed_store.sh

for lang in ${LANGS:-en}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "misc/version|0|1.0.0")
  roster=("players/0/name|0|Ana" "players/0/color|0|2ecc71" "players/1/name|0|Bartholomew the Great"
          "players/1/color|0|e67e22" "settings/numrounds|1|2")
  turn="tap $TOUCH_AREA
tap $CARD_FRONT
tap $FIRST_GAP
tap $CARD_BACK"
  cat > "$work/share.script" <<STEPS
tap Canvas/Buttons/Multiplayer
tap Canvas/Next
tap Canvas/Next
tap $CARD_FRONT
$turn
$turn
$turn
$turn
shot $out/final-table-$lang.png
tap Canvas/ScoreOverlay/Panel/Share
wait 0.6
shot $out/toast-$lang.png
STEPS
  seed "$work/game" "${common[@]}" "${roster[@]}"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$work/game" --scene Start --script "$work/share.script" 2>"$work/share.log" || {
    cat "$work/share.log" >&2
    exit 1
  }
  cp "$work/game/"*-????-??-??.png "$out/shared-$lang.png"
  grep "VestrelShare\|Toast:" "$work/share.log" || true
done
echo "screenshots in $out"
