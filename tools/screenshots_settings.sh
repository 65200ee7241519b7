#!/usr/bin/env bash
# Renders the framework's screens without a display, in English and in
# Simplified Chinese, into OUT-DIR (default build/screenshots/settings): the
# settings screen (reached from the start screen's ⚙️), the about screen at its
# top and with a licence panel open, the feedback screen and the agreement
# screen's three panels. LANGS="en es fr zhHans" renders other languages too.
# Set BUILD_DIR to reuse a build of the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/settings}"
source tools/shots_common.sh
shots_prepare "$out"

source tools/seed_store.sh

run() {
  local dir="$1" scene="$2" script="$3" shot="$4"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$dir" --scene "$scene" --script "$script" --screenshot "$shot"
}

for lang in ${LANGS:-en zhHans}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|7" "misc/version|0|1.0.0")

  # Settings from the start screen, then the about screen, top and a licence.
  seed "$work/settings" "${common[@]}"
  cat > "$work/settings.script" <<STEPS
tap Canvas/Settings
shot $out/settings-$lang.png
tap Canvas/About
shot $out/about-$lang.png
tap Canvas/List/Viewport/Content/Entry4
shot $out/about-details-$lang.png
drag 540 1500 0 -900
STEPS
  run "$work/settings" Start "$work/settings.script" "$out/about-details-scrolled-$lang.png"

  # Feedback from the start screen's 💬.
  seed "$work/feedback" "${common[@]}"
  echo "tap Canvas/Feedback" > "$work/feedback.script"
  run "$work/feedback" Start "$work/feedback.script" "$out/feedback-$lang.png"

  # The agreement screen: the choice, the partners, non-personalised advertising.
  seed "$work/agreement" "${common[@]}"
  cat > "$work/agreement.script" <<STEPS
shot $out/agreement-$lang.png
tap Canvas/ChooseAds/Partners
shot $out/agreement-partners-$lang.png
back
tap Canvas/ChooseAds/NonPersonalized
STEPS
  run "$work/agreement" Agreement "$work/agreement.script" "$out/agreement-nonpersonalized-$lang.png"
done
echo "Screenshots in $out"
