#!/usr/bin/env bash
# Renders the guided tutorial without a display, into OUT-DIR (default
# build/screenshots/tutorial): a fresh store picks single player on the start
# screen, and every one of the nine steps is shot as the player sees it, then
# the finish panel, then where "Play real match" leads. LANGS="en es fr zhHans"
# renders other languages too (default en zhHans). Set BUILD_DIR to reuse a
# build of the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/tutorial}"
source tools/shots_common.sh
shots_prepare "$out"

# Where the two gaps of the tutorial are on the 1080 x 1920 canvas (from the
# top-left corner) once the timeline has centred the initial card.
GAP_ABOVE="540 864"
GAP_BELOW="540 1224"
source tools/match_nodes.sh
FINISH="Canvas/TutorialLayer/TutorialOverlay/PanelFinish/Panel/Paper"

for lang in ${LANGS:-en zhHans}; do
  # A store that knows only its language: the first single-player tap runs
  # the tutorial.
  rm -rf "$work/store"; mkdir -p "$work/store"
  {
    echo "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    echo "INSERT INTO preferences VALUES('settings/language', 0, '$lang');"
    echo "INSERT INTO preferences VALUES('misc/version', 0, '1.0.0');"
  } | sqlite3 "$work/store/halcyra.db"

  cat > "$work/tutorial.script" <<STEPS
tap Canvas/Buttons/SinglePlayer
shot $out/step1-$lang.png
tap $CARD_FRONT
shot $out/step2-$lang.png
tap $CARD_FRONT
shot $out/step3-$lang.png
tap $CARD_FRONT
shot $out/step4-$lang.png
tap $CARD_FRONT
shot $out/step5-$lang.png
tap $GAP_ABOVE
shot $out/step6-$lang.png
tap $CARD_BACK
shot $out/step7-$lang.png
tap $CARD_FRONT
shot $out/step8-$lang.png
tap $GAP_BELOW
shot $out/step9-$lang.png
tap $CARD_BACK
shot $out/finish-$lang.png
tap $FINISH/Play
STEPS
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$work/store" --scene Start --script "$work/tutorial.script" \
    --screenshot "$out/after-play-$lang.png"
done
echo "screenshots in $out"
