#!/usr/bin/env bash
# Renders today's timeline and the statistics without a display, into OUT-DIR
# (default build/screenshots/daily), in portrait (540 x 960) and landscape
# (1280 x 720): the start screen with today's timeline open and played, the
# final panel of a daily match with its marks, the result panel with the share
# text's marks and the countdown, and the statistics screen of a seeded
# history. LANGS="en es fr zhHans" (the default) and SIZES="540x960 1280x720"
# choose what is rendered. Set BUILD_DIR to reuse a build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/daily}"
source tools/shots_common.sh
shots_prepare "$out"
source tools/seed_store.sh

run() { # DIR SCENE SCRIPT SHOT SIZE
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/halcyra" --data-dir "$1" --scene "$2" --script "$3" --screenshot "$4" --size "$5" >"$work/log" 2>&1 || {
      cat "$work/log" >&2; exit 1; }
}

today="$(date +%F)"
yesterday="$(date -d yesterday +%F)"
for lang in ${LANGS:-en es fr zhHans}; do
  common=("settings/language|0|$lang" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "misc/version|0|1.0.0")
  # A history: twenty solo matches over three days and two dailies in a row.
  history=()
  for i in $(seq 0 19); do
    history+=("history/$i|0|1|2027-01-0$((1 + i % 3))|solo|6|1|Art,Sports|$((i % 8))|Art:1850:1;Sports:1920:$((i % 2));Cinema:1999:1;WarAndPeace:-44:0;ScienceTechnology:1969:1;Celebrities:2007:$(((i + 1) % 2))")
  done
  history+=("history/next|1|20" "daily/$yesterday|0|5|RWRWRWRRWW|1")
  for size in ${SIZES:-540x960 1280x720}; do
    # The start screen, today's timeline still open.
    seed "$work/open" "${common[@]}" "${history[@]}" "daily/last|0|$yesterday"
    echo "wait 0.1" >"$work/none.script"
    run "$work/open" Start "$work/none.script" "$out/start-open-$lang-$size.png" "$size"
    # Today's timeline played through by keys: every card into the first gap
    # the focus ring reaches.
    {
      echo "tap Canvas/Buttons/Daily"
      echo "key Enter"
      for turn in $(seq 1 10); do
        echo "key Space"
        echo "key Down"
        echo "key Enter"
        echo "key Enter"
      done
    } >"$work/daily.script"
    run "$work/open" Start "$work/daily.script" "$out/daily-final-$lang-$size.png" "$size"
    # Played: the start screen, its result panel, the statistics.
    seed "$work/played" "${common[@]}" "${history[@]}" "daily/$today|0|7|RRWRRRWRRW|1" "daily/last|0|$today"
    run "$work/played" Start "$work/none.script" "$out/start-played-$lang-$size.png" "$size"
    echo "tap Canvas/Buttons/Daily" >"$work/result.script"
    run "$work/played" Start "$work/result.script" "$out/daily-result-$lang-$size.png" "$size"
    run "$work/played" Statistics "$work/none.script" "$out/statistics-$lang-$size.png" "$size"
  done
done
echo "Saved in $out"
