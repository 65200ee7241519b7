#!/usr/bin/env bash
# Renders every screen in every window shape the game is laid out for, without
# a display, into OUT-DIR (default build/screenshots/shapes): a tall phone
# upright and turned (390x844, 844x390), a tablet (768x1024), desktops
# (1280x720, 1920x1080) and an ultra-wide window (2560x1080). Screens: start,
# players and the player pop-up, categories, the user card list, the card
# editor and its icon chooser, settings, about and a licence, feedback, the
# agreement, the app list, and a match (the drawn card, a timeline of laid
# cards, the hand-over, the scores and the pause menu). Files are named
# SCREEN-WxH-LANG.png. LANGS (default "en zhHans") picks the languages; the
# match screens are also rendered in MATCH_LANGS (default "fr") besides them.
# SIZES="1920x1080" limits the shapes. Set BUILD_DIR to reuse a build of the
# game (default build/release). The browser's own pictures of the same
# shapes: SHAPES=1 bash tools/screenshots_web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/shapes}"
source tools/shots_common.sh
shots_prepare "$out"
source tools/match_nodes.sh
source tools/seed_store.sh

sizes=${SIZES:-"390x844 844x390 768x1024 1280x720 1920x1080 2560x1080"}

# run DIR SIZE SCENE SCRIPT SHOT
run() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$1" --size "$2" --scene "$3" --script "$4" --screenshot "$5" 2>"$work/log" || {
    cat "$work/log" >&2
    exit 1
  }
}

# shot NAME SCENE SIZE LANG [STEP...]: one screen after the steps.
shot() {
  local name="$1" scene="$2" size="$3" lang="$4"; shift 4
  seed "$work/store" "${common[@]}" "${roster[@]}" "${usercards[@]}"
  printf '%s\n' "wait 0.3" "$@" > "$work/script"
  run "$work/store" "$size" "$scene" "$work/script" "$out/$name-$size-$lang.png"
}

roster=("players/0/name|0|Ana" "players/0/color|0|2ecc71" "players/1/name|0|Bartholomew the Great"
        "players/1/color|0|e67e22" "players/2/name|0|李明" "players/2/color|0|3498db")
usercards=()
for i in 0 1 2 3 4; do
  usercards+=("usercards/$i/description|0|Card $i of my own" "usercards/$i/year|1|$((1950 + i * 7))"
              "usercards/$i/icon|0|basketball" "usercards/$i/subcategory|0|Politics" "usercards/$i/selected|0|yes")
done

# The canvas of a window (1080 units on the short side, at least 1440 on the
# long one) and the two gaps beside the card on the centre line: above and
# below it upright, left and right of it when the timeline runs across.
gaps_of() {
  local w="${1%x*}" h="${1#*x}" cw ch
  if [ "$w" -le "$h" ]; then cw=1080; ch=$(( h * 1080 / w )); [ "$ch" -lt 1440 ] && ch=1440
  else ch=1080; cw=$(( w * 1080 / h )); [ "$cw" -lt 1440 ] && cw=1440; fi
  local line=$(( 170 + (ch - 170) / 2 ))
  # Upright on a canvas lower than a phone's the line rises to keep the gap
  # under it clear of the minimised card (97 units at 1440 high).
  local raise=$(( 97 - (ch - 1440) / 2 ))
  if [ "$cw" -le "$ch" ] && [ "$raise" -gt 0 ]; then line=$(( line - raise )); fi
  if [ "$cw" -le "$ch" ]; then GAP_OLDER="540 $(( line - 180 ))" GAP_NEWER="540 $(( line + 180 ))"
  else GAP_OLDER="$(( cw / 2 - 112 )) $line" GAP_NEWER="$(( cw / 2 + 112 )) $line"; fi
}

# Turns of a solo match, each card into the first gap and the verdict closed.
turns() {
  for _ in $(seq 1 "$1"); do
    printf '%s\n' "tap $CARD_FRONT" "tap $FIRST_GAP" "tap $CARD_BACK"
  done
}

for size in $sizes; do
  for lang in ${LANGS:-en zhHans}; do
    common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|6" "misc/version|0|1.0.0"
            "settings/numrounds|1|24")
    shot start Start "$size" "$lang"
    shot players Players "$size" "$lang"
    shot player-popup Players "$size" "$lang" "tap Canvas/Players/Player1"
    shot categories Categories "$size" "$lang"
    shot usercards UserCardList "$size" "$lang"
    shot card-editor EditUserCard "$size" "$lang"
    shot icon-chooser EditUserCard "$size" "$lang" "tap Canvas/Icon"
    shot settings Settings "$size" "$lang"
    shot about About "$size" "$lang"
    shot licence About "$size" "$lang" "tap Canvas/List/Viewport/Content/Entry3"
    shot feedback Feedback "$size" "$lang"
    shot agreement Agreement "$size" "$lang"
    shot apps Apps "$size" "$lang"
  done
  for lang in ${LANGS:-en zhHans} ${MATCH_LANGS:-fr}; do
    common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|6" "misc/version|0|1.0.0"
            "settings/numrounds|1|24")
    shot match-card Game "$size" "$lang" "tap $CARD_FRONT"
    # Ten cards laid (a few may have gone elsewhere by a wrong guess).
    mapfile -t ten < <(turns 10)
    shot match-timeline Game "$size" "$lang" "tap $CARD_FRONT" "${ten[@]}" "tap $CARD_FRONT"
    shot match-scores Game "$size" "$lang" "tap $CARD_FRONT" "tap Canvas/Header/ScoreButton"
    shot match-menu Game "$size" "$lang" "tap $CARD_FRONT" "tap Canvas/Header/MenuButton"
    shot match-handover Start "$size" "$lang" "tap Canvas/Buttons/Multiplayer" "tap Canvas/Next" "tap Canvas/Next" \
      "tap $CARD_FRONT" "tap $TOUCH_AREA" "tap $CARD_FRONT" "tap $FIRST_GAP" "tap $CARD_BACK"
    shot match-choosing Game "$size" "$lang" "tap $CARD_FRONT" "tap $CARD_FRONT" "wait 0.5"
    # A short solo match by keys: each verdict as it falls, the over bar and
    # the place of the first miss.
    common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|6" "misc/version|0|1.0.0"
            "settings/numrounds|1|4")
    shot match-review Game "$size" "$lang" "key Enter" \
      "key Space" "key Right" "key Enter" "wait 0.75" "shot $out/match-verdict1-$size-$lang.png" "key Enter" "wait 1.1" \
      "key Space" "key Left" "key Enter" "wait 0.75" "shot $out/match-verdict2-$size-$lang.png" "key Enter" "wait 1.1" \
      "key Space" "key Right" "key Right" "key Enter" "wait 0.75" "key Enter" "wait 1.1" \
      "key Space" "key Right" "key Enter" "wait 0.75" "key Enter" "wait 1.1" "shot $out/match-final-$size-$lang.png" \
      "key Enter" "wait 1" "shot $out/match-over-$size-$lang.png" "key Tab" "key Enter" "wait 1.5"
    # The tutorial from a store that has played nothing: its wrong (step 6)
    # and its right (step 9) placement.
    gaps_of "$size"
    common=("settings/language|0|$lang" "misc/version|0|1.0.0")
    shot tutorial-finish Start "$size" "$lang" "tap Canvas/Buttons/SinglePlayer" "tap $CARD_FRONT" "tap $CARD_FRONT" \
      "tap $CARD_FRONT" "tap $CARD_FRONT" "shot $out/tutorial-step5-$size-$lang.png" "tap $GAP_OLDER" \
      "shot $out/tutorial-step6-$size-$lang.png" "tap $CARD_BACK" "tap $CARD_FRONT" "shot $out/tutorial-step8-$size-$lang.png" \
      "tap $GAP_NEWER" "shot $out/tutorial-step9-$size-$lang.png" "tap $CARD_BACK"
  done
done
echo "Saved the screens of every shape in $out"
