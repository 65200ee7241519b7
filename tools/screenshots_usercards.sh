#!/usr/bin/env bash
# Renders the user card screens without a display, in English and in
# Simplified Chinese, into OUT-DIR (default build/screenshots/usercards): the
# list empty, with a few cards and with many (scrolled), the editor of a new
# card with its hints, the editor of a stored card, and the icon chooser.
# LANGS="en es fr zhHans" renders other languages too. Set BUILD_DIR to reuse
# a build of the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/usercards}"
source tools/shots_common.sh
shots_prepare "$out"

source tools/seed_store.sh

run() {
  local dir="$1" scene="$2" script="$3" shot="$4"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$dir" --scene "$scene" --script "$script" --screenshot "$shot"
}

# A deck of many cards, added through the game's own import.
{
  printf 'halcyra-user-cards\t1\n'
  icons=(book tennis film music atom caravel kingdom chess)
  for i in $(seq 0 299); do
    selected=yes; [ $((i % 3)) = 0 ] && selected=no
    printf '%d\t%s\tClass %d\tEvent number %d of the history course\t%s\n' \
      $((1000 + i * 3)) "${icons[$((i % 8))]}" $((i % 5 + 1)) "$i" "$selected"
  done
} > "$work/many.tsv"

for lang in ${LANGS:-en zhHans}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|7" "misc/version|0|1.0.0")
  if [ "$lang" = zhHans ]; then
    few=("我们搬到北京|2001|kingdom|家庭|yes" "奶奶出生|1931|pacifier|家庭|yes")
  else
    few=("We move to Lyon|2001|kingdom|Family|yes" "Grandma is born in a small village by the sea|1931|pacifier|Family|yes")
  fi
  few+=("Apollo 11|1969|moonlanding|Space|no" "Mars base opens|2100|atom|Future|yes" "Our school opens|1998|book|School|yes")
  cards=()
  i=0
  for row in "${few[@]}"; do
    IFS='|' read -r d y icon sub sel <<<"$row"
    cards+=("usercards/$i/description|0|$d" "usercards/$i/year|1|$y" "usercards/$i/icon|0|$icon"
            "usercards/$i/subcategory|0|$sub" "usercards/$i/selected|0|$sel")
    i=$((i + 1))
  done

  # The list with no cards: only the add button.
  seed "$work/empty" "${common[@]}"
  echo "wait 0.5" > "$work/rest.script"
  run "$work/empty" UserCardList "$work/rest.script" "$out/list-empty-$lang.png"

  # A few cards, one unticked and one whose year is never dealt.
  seed "$work/few" "${common[@]}" "${cards[@]}"
  run "$work/few" UserCardList "$work/rest.script" "$out/list-few-$lang.png"

  # Many cards, scrolled down a long way.
  seed "$work/many" "${common[@]}"
  "$build/halcyra" --data-dir "$work/many" --import-user-cards "$work/many.tsv" >/dev/null
  cat > "$work/many.script" <<STEPS
shot $out/list-many-top-$lang.png
drag 540 1500 0 -1200
drag 540 1500 0 -1200
drag 540 1500 0 -1200
STEPS
  run "$work/many" UserCardList "$work/many.script" "$out/list-many-scrolled-$lang.png"

  # A new card whose description gives the year away, then a year past the
  # dealt ones; then the icon chooser.
  if [ "$lang" = zhHans ]; then typed="2026年的学校旅行"; else typed="The 2026 school trip"; fi
  cat > "$work/editor.script" <<STEPS
tap Canvas/List/Viewport/Content/AddCard
tap Canvas/Description
type $typed
tap Canvas/Subcategory
type School
shot $out/editor-hint-year-$lang.png
tap Canvas/Year/Plus
tap Canvas/Year/Plus
tap Canvas/Year/Plus
tap Canvas/Year/Plus
tap Canvas/Year/Plus
tap Canvas/Year/Plus
shot $out/editor-hint-notdealt-$lang.png
tap Canvas/Icon
STEPS
  run "$work/few" UserCardList "$work/editor.script" "$out/chooser-$lang.png"

  # A stored card in the editor, and a new one with nothing typed yet.
  cat > "$work/edit.script" <<STEPS
tap Canvas/List/Viewport/Content/Card1/Edit
shot $out/editor-stored-$lang.png
tap Canvas/Delete
tap Canvas/List/Viewport/Content/AddCard
STEPS
  run "$work/few" UserCardList "$work/edit.script" "$out/editor-empty-$lang.png"
done
echo "Saved the user card screens in $out"
