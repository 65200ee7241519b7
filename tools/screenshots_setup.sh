#!/usr/bin/env bash
# Renders the start, players and categories screens without a display, in
# English and in Simplified Chinese, into OUT-DIR (default
# build/screenshots/setup): each run starts from a store seeded with the
# language and a small roster, selection and user cards, then plays a short
# script. LANGS="en es fr zhHans" renders other languages too. Set BUILD_DIR
# to reuse a build of the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/setup}"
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
  roster=("players/0/name|0|Ana" "players/0/color|0|2ecc71" "players/1/name|0|Bartholomew the Great"
          "players/1/color|0|e67e22" "players/2/name|0|李明" "players/2/color|0|3498db")
  usercards=()
  for i in 0 1 2 3 4; do
    selected=no; [ $i -lt 3 ] && selected=yes
    usercards+=("usercards/$i/description|0|Card $i" "usercards/$i/year|1|$((1950 + i * 7))"
                "usercards/$i/icon|0|basketball" "usercards/$i/subcategory|0|Politics" "usercards/$i/selected|0|$selected")
  done

  # Start: tutorial button and feedback heart shown.
  seed "$work/start" "${common[@]}"
  echo "wait 0.5" > "$work/start.script"
  run "$work/start" Start "$work/start.script" "$out/start-$lang.png"

  # Players: the tiles, then the overlay for a new player and for an edit.
  seed "$work/players" "${common[@]}" "${roster[@]}"
  cat > "$work/players.script" <<STEPS
shot $out/players-$lang.png
tap Canvas/Players/AddPlayer
type Zoë
shot $out/players-new-$lang.png
tap Canvas/Overlay/Panel/Cancel
tap Canvas/Players/Player1
STEPS
  run "$work/players" Players "$work/players.script" "$out/players-edit-$lang.png"

  # Categories: user cards 3 of 5 playing, one category unticked.
  seed "$work/categories" "${common[@]}" "${usercards[@]}" "categories/cinema/selected|0|no" "settings/numrounds|1|5"
  echo "wait 0.5" > "$work/categories.script"
  run "$work/categories" Categories "$work/categories.script" "$out/categories-$lang.png"

  # Categories with nothing but the (empty) user category: the warning.
  seed "$work/warning" "${common[@]}" "categories/art/selected|0|no" "categories/cinema/selected|0|no" \
    "categories/sciencetechnology/selected|0|no" "categories/sports/selected|0|no" \
    "categories/celebrities/selected|0|no" "categories/war/selected|0|no"
  run "$work/warning" Categories "$work/categories.script" "$out/categories-warning-$lang.png"
done
echo "Saved the setup screens in $out"
