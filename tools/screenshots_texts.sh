#!/usr/bin/env bash
# Renders the screens whose texts and line breaking matter most, in every
# language and at the smallest and the default window (SIZES, default
# "360x640 540x960"), into OUT-DIR (default build/screenshots/texts): a drawn
# card with long texts of the catalogue (numbers with units, a hyphenated
# word, a bracketed Latin title), the same card minimised, the tutorial's
# first bubbles, the final solo table (a new high score, and a final score
# that beat nothing), the finished match's bar with its misses (count, cue,
# scrolled), the settings, about and feedback screens and the categories.
# LANGS (default "en es fr zhHans") chooses the languages. Set BUILD_DIR to
# reuse a build of the game (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/texts}"
source tools/shots_common.sh
shots_prepare "$out"
source tools/match_nodes.sh
source tools/seed_store.sh

run() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --size "$size" --data-dir "$1" --scene "$2" --script "$3" --screenshot "$4" 2>"$work/log" || {
    cat "$work/log" >&2
    exit 1
  }
}

# The catalogue rows whose texts test the line rules: Le Mans (24小时),
# Toy Story (computer-animated), Livin' la Vida Loca, Salvator Mundi (4.5亿),
# The Ed Sullivan Show (·), Jobs and Wozniak, The Scream (1.2亿), the Bezos
# and Baird cards, Jaws; ten cards so that most of eight turns are missed.
ROWS="49 184 203 291 102 121 265 298 51 119"
column_of() {
  case "$1" in en) echo 5 ;; es) echo 6 ;; fr) echo 7 ;; zhHans) echo 8 ;; *) head -1 model/catalogue/cards.tsv | tr '\t' '\n' | grep -nx "$1" | cut -d: -f1 ;; esac
}
only_user=("categories/art/selected|0|no" "categories/cinema/selected|0|no" "categories/sciencetechnology/selected|0|no"
           "categories/sports/selected|0|no" "categories/celebrities/selected|0|no" "categories/war/selected|0|no")

for size in ${SIZES:-360x640 540x960}; do
  for lang in ${LANGS:-en es fr zhHans}; do
    sfx="$lang-$size"
    common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|7" "misc/version|0|1.0.0")
    # The rows as the player's own cards, so the match deals exactly them.
    column="$(column_of "$lang")"
    cards=()
    i=0
    for row in $ROWS; do
      line="$(sed -n "$((row + 1))p" model/catalogue/cards.tsv)"
      year="$(cut -f1 <<<"$line")"
      icon="$(cut -f2 <<<"$line")"
      text="$(cut -f"$column" <<<"$line")"
      cards+=("usercards/$i/description|0|$text" "usercards/$i/year|1|$year" "usercards/$i/icon|0|$icon"
              "usercards/$i/subcategory|0|$(cut -f4 <<<"$line")" "usercards/$i/selected|0|yes")
      i=$((i + 1))
    done
    deal=("${common[@]}" "${only_user[@]}" "${cards[@]}" "settings/numrounds|1|8")

    # The drawn card, then minimised over the timeline; every card goes into
    # the first gap, so most are missed, and the final table and the bar follow.
    turn="tap $CARD_FRONT
tap $FIRST_GAP
tap $CARD_BACK"
    cat > "$work/match.script" <<STEPS
tap $CARD_FRONT
shot $out/card-$sfx.png
tap $CARD_FRONT
shot $out/card-minimised-$sfx.png
tap $FIRST_GAP
tap $CARD_BACK
tap $CARD_FRONT
shot $out/card-second-$sfx.png
tap $FIRST_GAP
tap $CARD_BACK
$turn
$turn
$turn
$turn
$turn
$turn
wait 1
shot $out/final-score-$sfx.png
tap Canvas/ScoreOverlay/Panel/Ok
wait 0.5
shot $out/misses-$sfx.png
drag 540 1500 0 -300
STEPS
    seed "$work/match" "${deal[@]}"
    run "$work/match" Game "$work/match.script" "$out/misses-scrolled-$sfx.png"
    # A record to beat: the final score is only final.
    seed "$work/record" "${deal[@]}" "hiscores/solostandard|1|99"
    { echo "tap $CARD_FRONT"; for _ in 1 2 3 4 5 6 7 8; do echo "$turn"; done; echo "wait 1"; } > "$work/record.script"
    run "$work/record" Game "$work/record.script" "$out/final-score-record-$sfx.png"

    # The tutorial's first bubbles, from a store that has not seen it.
    seed "$work/tutorial" "settings/language|0|$lang" "misc/version|0|1.0.0"
    cat > "$work/tutorial.script" <<STEPS
tap Canvas/Buttons/SinglePlayer
shot $out/tutorial-1-$sfx.png
tap $CARD_FRONT
STEPS
    run "$work/tutorial" Start "$work/tutorial.script" "$out/tutorial-2-$sfx.png"

    # Settings, about (its credits), feedback, categories.
    seed "$work/screens" "${common[@]}"
    cat > "$work/screens.script" <<STEPS
tap Canvas/Settings
shot $out/settings-$sfx.png
tap Canvas/About
wait 0.3
shot $out/about-$sfx.png
drag 540 1500 0 -900
STEPS
    run "$work/screens" Start "$work/screens.script" "$out/about-credits-$sfx.png"
    seed "$work/feedback" "${common[@]}"
    echo "tap Canvas/Feedback" > "$work/feedback.script"
    run "$work/feedback" Start "$work/feedback.script" "$out/feedback-$sfx.png"
    seed "$work/categories" "${common[@]}" "${cards[@]}"
    echo "wait 0.3" > "$work/categories.script"
    run "$work/categories" Categories "$work/categories.script" "$out/categories-$sfx.png"
  done
done
echo "Screenshots in $out"
