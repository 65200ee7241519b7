#!/usr/bin/env bash
# Renders the colour chooser from the widget gallery without a display, in
# English and Simplified Chinese, into OUT-DIR (default
# build/screenshots/colour-chooser): with the tab header and a picked swatch,
# its custom tab, and the swatches alone. LANGS="en es fr zhHans" renders other
# languages too. Set BUILD_DIR to reuse a build of the game (default
# build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/colour-chooser}"
source tools/shots_common.sh
shots_prepare "$out"

source tools/seed_store.sh

section="Canvas/Scroll/Viewport/Content/Colour chooser"
chooser="Canvas/ColourChooser/Panel"
for lang in ${LANGS:-en zhHans}; do
  seed "$work/$lang" "settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/version|0|1.0.0"
  # The section is the gallery's last: scroll to the bottom first.
  cat > "$work/$lang.script" <<STEPS
drag 540 1700 0 -1500
drag 540 1700 0 -1500
drag 540 1700 0 -1500
drag 540 1700 0 -1500
drag 540 1700 0 -1500
drag 540 1700 0 -1500
wait 1
shot $out/gallery-section-$lang.png
tap $section/Tabs
wait 0.5
shot $out/tabs-$lang.png
tap $chooser/Area/Body/Scroll/Viewport/StockContent/Swatch4
shot $out/tabs-picked-$lang.png
tap $chooser/Area/TabHeader/TabCustom
shot $out/custom-tab-$lang.png
tap $chooser/Ok
tap $section/Swatches
wait 0.5
STEPS
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$work/$lang" --scene Gallery --script "$work/$lang.script" \
    --screenshot "$out/swatches-only-$lang.png"
done
echo "Saved in $out"
