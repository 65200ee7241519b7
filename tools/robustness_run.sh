#!/usr/bin/env bash
# Plays the game hard without a display, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: rapid taps over a grid of points on every screen,
# back-key spam, hostile player names, eight players, a full match, quitting in
# the middle of animations and of the tutorial, and stores seeded with hostile
# values (bad colours, rounds out of range, an unknown language, mark-up in
# names, huge or broken user-card entries, texts where numbers belong, a file
# that is no database). Every run must end by itself within its time limit,
# with exit status 0 or 1 (1: a scripted tap found nothing to do), print no
# sanitizer report, and leave the store's data in place.
#
#   bash tools/robustness_run.sh [ONLY-CASE-PREFIX]
#
# BUILD_DIR reuses a sanitizer build of the game (default build/robust);
# KEEP=1 keeps the work folder (logs, stores) for a look afterwards.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build/robust}"
only="${1:-}"
if [ -z "${BUILD_DIR:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALCYRA_SANITIZE=ON \
    -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null || exit 2
  cmake --build "$build" --target halcyra >/dev/null || exit 2
fi
game="$PWD/$build/halcyra"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed (apt-get install sqlite3)" >&2; exit 2; }

work="$(mktemp -d)"
if [ "${KEEP:-0}" = 1 ]; then echo "work folder: $work"; else trap 'rm -rf "$work"' EXIT; fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
LIMIT="${LIMIT:-280}"
passed=0 failed=0
failures=()

source tools/seed_store.sh

# value DIR KEY: the stored value of a key (empty when absent).
value() { sqlite3 "$1/halcyra.db" "SELECT value FROM preferences WHERE key = '$2';" 2>/dev/null; }

# grid: taps over the whole canvas, row by row.
grid() {
  local step="${1:-120}"
  for y in $(seq 40 "$step" 1900); do
    for x in $(seq 40 "$step" 1060); do echo "tap $x $y"; done
  done
}

backs() { for _ in $(seq 1 "$1"); do echo back; done; }

# play NAME DIR SCENE SCRIPT-TEXT [SCREENSHOT]: one run; judged by its log.
play() {
  local name="$1" dir="$2" scene="$3" text="$4" shot="${5:-}"
  if [ -n "$only" ] && [[ "$name" != "$only"* ]]; then return 1; fi
  local script="$work/$name.script" log="$work/$name.log"
  # The last step leaves a mark, so a run that quit early can be told apart.
  local mark="$work/$name.end.png"
  rm -f "$mark"
  printf '%s\nshot %s\n' "$text" "$mark" > "$script"
  local args=(--data-dir "$dir" --script "$script")
  [ -n "$scene" ] && args+=(--scene "$scene")
  [ -n "$shot" ] && args+=(--screenshot "$shot")
  timeout -k 5 "$LIMIT" "$game" "${args[@]}" >"$log" 2>&1
  local rc=$?
  local why=""
  if [ $rc = 124 ] || [ $rc = 137 ]; then why="hung (killed after ${LIMIT}s)"
  elif grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:\|SUMMARY: UndefinedBehaviorSanitizer" "$log"; then
    why="sanitizer report: $(grep -m1 "ERROR: \|runtime error:" "$log")"
  elif [ $rc -ge 128 ]; then why="died with signal $((rc - 128))"
  elif [ $rc != 0 ] && [ $rc != 1 ]; then why="exit status $rc: $(tail -n1 "$log")"
  fi
  if [ -n "$why" ]; then
    failed=$((failed + 1)); failures+=("$name: $why")
    echo "FAIL $name: $why (log $log)"
  else
    passed=$((passed + 1))
    local how="ran to the end"
    [ -f "$mark" ] || how="the game quit before the end: $(grep -m1 '^Script line' "$log" || echo 'by itself')"
    echo "ok   $name (status $rc, $how)"
  fi
  return 0
}

# expect NAME WHAT CONDITION...: a check of the store after a run.
expect() {
  local name="$1" what="$2"; shift 2
  if [ -n "$only" ] && [[ "$name" != "$only"* ]]; then return; fi
  if "$@"; then passed=$((passed + 1)); echo "ok   $name: $what"
  else failed=$((failed + 1)); failures+=("$name: $what"); echo "FAIL $name: $what"; fi
}

done_rows=("misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "misc/version|0|1.0.0" "settings/language|0|en")
scenes=(Gallery Start Players Categories Game)

# Rapid taps over every screen, from a fresh store and from a played one.
for scene in "${scenes[@]}"; do
  seed "$work/grid-$scene" "${done_rows[@]}" "players/0/name|0|Ana" "players/0/color|0|2ecc71" \
    "players/1/name|0|Bo" "players/1/color|0|e67e22"
  play "grid-$scene" "$work/grid-$scene" "$scene" "$(grid 110)"
  rm -rf "$work/fresh-$scene"; mkdir -p "$work/fresh-$scene"
  play "fresh-grid-$scene" "$work/fresh-$scene" "$scene" "$(grid 170)"
done

# Back-key spam on every screen, alone and between taps.
for scene in "${scenes[@]}"; do
  seed "$work/back-$scene" "${done_rows[@]}"
  play "back-$scene" "$work/back-$scene" "$scene" "$(backs 25)"
  seed "$work/backtap-$scene" "${done_rows[@]}"
  play "backtap-$scene" "$work/backtap-$scene" "$scene" "$(grid 230 | awk '{print; if (NR % 3 == 0) print "back"}')"
done

# Chaos: seeded random taps, drags (some far off the canvas' far side) and
# back keys, some without waiting for the screen to settle.
chaos() {
  RANDOM=$1
  for _ in $(seq 1 "$2"); do
    case $((RANDOM % 10)) in
      0|1|2|3|4) echo "tap $((RANDOM % 1080)) $((RANDOM % 1920))" ;;
      5|6) echo "drag $((RANDOM % 1080)) $((RANDOM % 1920)) $((RANDOM % 4000 - 2000)) $((RANDOM % 6000 - 3000))" ;;
      7) echo "back" ;;
      8) echo "tap $((RANDOM % 1080)) $((RANDOM % 1920))"; echo "wait 0.0$((RANDOM % 10))" ;;
      9) echo "wait 0.$((RANDOM % 5))" ;;
    esac
  done
}
for scene in Game Players Categories Gallery; do
  for s in 1 2 3; do
    seed "$work/chaos" "${done_rows[@]}" "players/0/name|0|Ana" "players/0/color|0|2ecc71" \
      "players/1/name|0|Bo" "players/1/color|0|e67e22" "settings/numrounds|1|2"
    play "chaos-$scene-$s" "$work/chaos" "$scene" "$(chaos $((s * 7919)) 200)"
  done
done
rm -rf "$work/chaos"; mkdir -p "$work/chaos"
play chaos-tutorial "$work/chaos" Start "tap Canvas/Buttons/SinglePlayer
$(chaos 4242 200)"

# Hostile player names: long, Chinese, emoji, mark-up, control characters and
# broken UTF-8, into the name input; then eight players.
long="$(printf 'Bartholomew the Greatest of All Time %.0s' 1 2 3 4 5 6)"
names=("$long" "李明李明李明李明李明李明李明李明李明李明李明李明" "👩‍👩‍👧‍👦🏳️‍🌈🇪🇸😀😀😀😀😀😀😀😀"
       "<color=#ff0000>Red</color><b>bold" $'tab\there\x01\x02\x7f\x1b[31m' $'broken\xff\xfe\xc3(utf8'
       "Zoë Ñandú Ça" "%s%n%x{0}{1}")
seed "$work/names" "${done_rows[@]}"
names_script=""
for n in "${names[@]}"; do
  names_script+="tap Canvas/Players/AddPlayer
type $n
tap Canvas/Overlay/Panel/Ok
"
done
play names "$work/names" Players "$names_script
tap Canvas/Players/Player0
tap Canvas/Overlay/Panel/Name
type $long$long
tap Canvas/Overlay/Panel/Ok
tap Canvas/Players/Player7
tap Canvas/Overlay/Panel/Delete
tap Canvas/Players/AddPlayer
type 😀
tap Canvas/Overlay/Panel/Ok
$(grid 200)
$(backs 5)"
stored_players() { local n=0; while [ -n "$(value "$1" "players/$n/name")" ]; do n=$((n + 1)); done; echo $n; }
expect names "eight players are kept" test "$(stored_players "$work/names")" = 8
expect names "no player above the eighth" test -z "$(value "$work/names" players/8/name)"

# Typing into the input and leaving the screen in every way.
for leave in "back" "tap Canvas/Overlay/Panel/Cancel" "tap 540 60" "back
back
back"; do
  seed "$work/leave" "${done_rows[@]}" "players/0/name|0|Ana" "players/0/color|0|2ecc71"
  play "leave-$(echo "$leave" | head -c 8 | tr -c 'a-zA-Z0-9' _)" "$work/leave" Players "tap Canvas/Players/Player0
tap Canvas/Overlay/Panel/Name
type ${names[4]}
$leave
$(backs 3)"
  expect leave "an edit left unconfirmed keeps the old name" test "$(value "$work/leave" players/0/name)" = Ana
done

# A full multiplayer match of eight players and two rounds from the start
# screen, and one abandoned halfway.
roster=()
for i in 0 1 2 3 4 5 6 7; do roster+=("players/$i/name|0|Player $i" "players/$i/color|0|$(printf '%02x%02x%02x' $((i * 30)) 99 $((255 - i * 30)))"); done
source tools/match_nodes.sh
turn="tap $TOUCH_AREA
tap $CARD_FRONT
tap $FIRST_GAP
tap $CARD_BACK"
match="tap Canvas/Buttons/Multiplayer
tap Canvas/Next
tap Canvas/Next
tap $CARD_FRONT"
for _ in $(seq 1 16); do match+="
$turn"; done
seed "$work/match8" "${done_rows[@]}" "${roster[@]}" "settings/numrounds|1|2"
play match8 "$work/match8" Start "$match
$(grid 150)
$(backs 6)"
expect match8 "the roster survives a match" test "$(stored_players "$work/match8")" = 8
seed "$work/abandon" "${done_rows[@]}" "${roster[@]}" "settings/numrounds|1|2"
play abandon "$work/abandon" Start "tap Canvas/Buttons/Multiplayer
tap Canvas/Next
tap Canvas/Next
tap $CARD_FRONT
$turn
$turn
$(backs 4)
$(grid 150)"

# The longest match: eight players and every round the decks allow, played
# until the turns run out (the script stops once the score table covers the
# timeline); then matches from user cards alone, with extreme and equal years.
long_match="$match"
for _ in $(seq 1 200); do long_match+="
$turn"; done
seed "$work/match8long" "${done_rows[@]}" "${roster[@]}" "settings/numrounds|1|24"
play match8long "$work/match8long" Start "$long_match"
expect match8long "the roster survives a long match" test "$(stored_players "$work/match8long")" = 8
only_user=("categories/art/selected|0|no" "categories/cinema/selected|0|no" "categories/sciencetechnology/selected|0|no"
           "categories/sports/selected|0|no" "categories/celebrities/selected|0|no" "categories/war/selected|0|no")
years=(-2147483648 2147483647 0 1 1 1 -1 2147483646 1969 1969)
user_only=()
for i in "${!years[@]}"; do
  user_only+=("usercards/$i/description|0|Year ${years[$i]} <color=#ff0000>red</color> $i" "usercards/$i/year|1|${years[$i]}"
              "usercards/$i/icon|0|adn" "usercards/$i/subcategory|0|Politics" "usercards/$i/selected|0|yes")
done
seed "$work/usermatch" "${done_rows[@]}" "${only_user[@]}" "${user_only[@]}" "${roster[@]:0:4}" "settings/numrounds|1|24"
play usermatch-multi "$work/usermatch" Start "$long_match"
expect usermatch-multi "the user cards survive a match" test -n "$(value "$work/usermatch" usercards/9/selected)"
seed "$work/usersolo" "${done_rows[@]}" "${only_user[@]}" "${user_only[@]}"
play usermatch-solo "$work/usersolo" Categories "tap Canvas/Next
$(for _ in $(seq 1 12); do echo "tap $CARD_FRONT"; echo "tap $CARD_FRONT"; echo "tap $FIRST_GAP"; echo "tap $CARD_BACK"; done)"
seed "$work/userfew" "${done_rows[@]}" "${only_user[@]}" "${user_only[@]:0:5}" "${roster[@]:0:4}"
play usermatch-one-card "$work/userfew" Categories "tap Canvas/Next
$(grid 200)"

# Solo matches played by random taps until the deck or the lives run out.
for i in 1 2 3; do
  seed "$work/solo$i" "${done_rows[@]}"
  play "solo$i" "$work/solo$i" Game "$(for _ in 1 2 3 4 5 6; do grid 260; done)"
done

# Quitting while something moves: each step, then the run ends a frame later.
quit_steps=("Start|tap Canvas/Buttons/SinglePlayer" "Start|tap Canvas/Buttons/Multiplayer" "Start|tap Canvas/Buttons/Tutorial"
            "Start|tap Canvas/Settings" "Start|tap Canvas/Feedback" "Start|back" "Players|tap Canvas/Players/AddPlayer"
            "Players|tap Canvas/Players/Player0" "Players|tap Canvas/Next" "Players|back" "Categories|tap Canvas/Next"
            "Categories|back" "Categories|drag 100 770 900 0" "Game|tap $CARD_FRONT" "Game|back" "Game|tap 540 960"
            "Gallery|drag 540 1500 0 -1200" "Gallery|back")
for entry in "${quit_steps[@]}"; do
  scene="${entry%%|*}" step="${entry#*|}"
  for wait in 0 0.016 0.2; do
    seed "$work/quit" "${done_rows[@]}" "players/0/name|0|Ana" "players/0/color|0|2ecc71" \
      "players/1/name|0|Bo" "players/1/color|0|e67e22"
    play "quit-$scene-$(echo "$step" | tr -c 'a-zA-Z0-9' _ | tail -c 20)-$wait" "$work/quit" "$scene" "$step
wait $wait"
  done
done
# The match menu: new games over and over, leaving from it, the sound switch.
MENU="Canvas/MenuOverlay/Panel"
OPEN_MENU="tap Canvas/Header/MenuButton"
SCORES="tap Canvas/Header/ScoreButton"
menu_runs=("$OPEN_MENU
tap $MENU/NewGame
tap Canvas/Next
$OPEN_MENU
back
$SCORES
back
$OPEN_MENU
tap $MENU/NewGame
tap Canvas/Next
tap $CARD_FRONT
$OPEN_MENU
tap $MENU/Sound
tap $MENU/Sound
tap $MENU/Resume
$SCORES
back
$OPEN_MENU
tap $MENU/Quit" "tap $CARD_FRONT
tap $CARD_FRONT
tap $FIRST_GAP
$OPEN_MENU
tap $MENU/NewGame
wait 0.01
tap Canvas/Next
wait 0.01
$OPEN_MENU
back
$OPEN_MENU
tap $MENU/Quit
wait 0.01")
i=0
for text in "${menu_runs[@]}"; do
  i=$((i + 1))
  seed "$work/menu$i" "${done_rows[@]}"
  play "menu$i" "$work/menu$i" Game "$text
$(grid 250)"
  rm -rf "$work/menututorial$i"; mkdir -p "$work/menututorial$i"
  play "menu-tutorial$i" "$work/menututorial$i" Start "tap Canvas/Buttons/SinglePlayer
$text
tap Canvas/Buttons/SinglePlayer
$text"
done
seed "$work/quitmatch" "${done_rows[@]}"
play quit-match-verdict "$work/quitmatch" Game "tap $CARD_FRONT
tap $CARD_FRONT
tap $FIRST_GAP
wait 0.05"

# The tutorial: a fresh store's first single-player tap starts it; leave it
# at every step, by back and by taps.
for k in 0 1 2 3 4 5 6 7 8 9; do
  rm -rf "$work/tut"; mkdir -p "$work/tut"
  play "tutorial-exit-$k" "$work/tut" Start "tap Canvas/Buttons/SinglePlayer
$(grid 300 | head -n $((k * 4)))
$(backs $((k % 3 + 1)))
$(grid 300)
$(backs 2)"
done
# The tutorial button keeps the game mode: replay it in multiplayer mode with
# nobody and with one player on the roster, through its hand-overs.
for roster_size in 0 1; do
  rows=("${done_rows[@]}")
  [ $roster_size = 1 ] && rows+=("players/0/name|0|Ana" "players/0/color|0|2ecc71")
  seed "$work/tutmulti" "${rows[@]}"
  play "tutorial-multimode-$roster_size" "$work/tutmulti" Start "tap Canvas/Buttons/Multiplayer
back
tap Canvas/Buttons/Tutorial
tap $CARD_FRONT
$(for _ in 1 2 3 4; do echo "tap $TOUCH_AREA"; echo "tap $CARD_FRONT"; echo "tap $CARD_FRONT"; echo "tap $FIRST_GAP"; echo "tap $CARD_BACK"; done)"
done
seed "$work/tutgrid" "${done_rows[@]}"
play tutorial-grid "$work/tutgrid" Start "tap Canvas/Buttons/Tutorial
$(grid 130)
tap Canvas/Buttons/Tutorial
wait 0.1"

# Hostile stores: each row set is run on every screen with taps and backs.
hostile_common=("misc/version|0|1.0.0")
hostile() {
  local name="$1"; shift
  for scene in "${scenes[@]}"; do
    if [ -n "$only" ] && [[ "hostile-$name-$scene" != "$only"* ]]; then continue; fi
    seed "$work/h-$name" "${hostile_common[@]}" "$@"
    local before; before="$(sqlite3 "$work/h-$name/halcyra.db" "SELECT key FROM preferences ORDER BY key;")"
    play "hostile-$name-$scene" "$work/h-$name" "$scene" "$(grid 190)
$(backs 3)
$(grid 310)"
    local after; after="$(sqlite3 "$work/h-$name/halcyra.db" "SELECT key FROM preferences ORDER BY key;" 2>/dev/null)"
    local lost; lost="$(comm -23 <(echo "$before") <(echo "$after") | grep -v '^players/\|^usercards/\|^categories/\|^settings/' | head -n 3)"
    expect "hostile-$name-$scene" "keeps the store's other keys${lost:+ (lost: $lost)}" test -z "$lost"
  done
}
hostile colours "misc/tutorialdone|0|yes" "players/0/name|0|Ana" "players/0/color|0|zzzzzz" "players/1/name|0|Bo" "players/1/color|0|#ff" \
  "players/2/name|0|Cy" "players/2/color|0|" "players/3/name|0|Di" "players/3/color|0|ffffffffffffffffffffffffff" \
  "players/4/name|0|Ed" "players/4/color|1|16711680" "players/5/name|0|Fa" "players/5/color|0|-1-1-1"
hostile rounds-negative "settings/numrounds|1|-5" "players/0/name|0|Ana" "players/1/name|0|Bo"
hostile rounds-huge "settings/numrounds|1|2147483647" "players/0/name|0|Ana" "players/1/name|0|Bo"
hostile rounds-int64 "settings/numrounds|1|9223372036854775807"
hostile rounds-text "settings/numrounds|0|three" "settings/sound|0|loud" "misc/numappstarts|0|many"
hostile rounds-real "settings/numrounds|raw|1, 1e308" "misc/numappstarts|raw|1, -1e308"
hostile language-xx "settings/language|0|xx" "players/0/name|0|Ana"
hostile language-empty "settings/language|0|" 
hostile language-int "settings/language|1|7"
hostile markup "players/0/name|0|<color=#ff0000>Red</color>" "players/0/color|0|ff0000" \
  "players/1/name|0|<size=400>BIG</size><b><i>" "players/1/color|0|00ff00" "players/2/name|0|{0}{1}%s%n"
hostile names-null "players/0/name|raw|0, NULL" "players/1/name|raw|1, X'00ff00'" "players/2/name|raw|2, 3.5"
hostile names-gap "players/0/name|0|Ana" "players/2/name|0|Cy" "players/9/name|0|Jo" "players/100000/name|0|Far"
hostile players-many "${roster[@]}" "players/8/name|0|Ninth" "players/9/name|0|Tenth" "players/10/name|0|Eleventh"
uc=()
for i in 0 1 2; do
  uc+=("usercards/$i/description|0|<color=#ff0000>Card $i</color>" "usercards/$i/year|1|$((i * 1000000000))"
       "usercards/$i/icon|0|no-such-icon" "usercards/$i/subcategory|0|Nowhere" "usercards/$i/selected|0|yes")
done
hostile usercards-odd "${uc[@]}" "usercards/3/description|0|missing year" "usercards/3/icon|0|adn" \
  "usercards/3/subcategory|0|Politics" "usercards/3/selected|0|yes"
hostile usercards-kinds "usercards/0/description|1|5" "usercards/0/year|0|nineteen" "usercards/0/icon|1|3" \
  "usercards/0/subcategory|1|4" "usercards/0/selected|1|1" "usercards/1/description|0|" "usercards/1/year|1|-2147483648" \
  "usercards/1/icon|0|" "usercards/1/subcategory|0|" "usercards/1/selected|0|maybe"
many=()
for i in $(seq 0 399); do
  many+=("usercards/$i/description|0|Card number $i with a long description that goes on and on" "usercards/$i/year|1|$((i * 5 - 1000))"
         "usercards/$i/icon|0|basketball" "usercards/$i/subcategory|0|Politics" "usercards/$i/selected|0|yes")
done
hostile usercards-many "${many[@]}"
hostile categories "categories/art/selected|0|maybe" "categories/war/selected|1|0" "categories/nosuch/selected|0|no" \
  "categories/cinema/selected|0|no" "categories/sports/selected|0|no" "categories/celebrities/selected|0|no" \
  "categories/sciencetechnology/selected|0|no"
hostile counters "misc/numappstarts|1|2147483647" "misc/showaskfeedback|0|yes" "hiscores/solostandard|1|-2147483648" \
  "hiscores/multistandard|0|lots" "misc/tutorialdone|0|yes" "gdpr/consent|1|99" "misc/numexternaladdedsounds|1|-7"
hostile kinds-unknown "settings/numrounds|raw|7, 5" "settings/language|raw|9, 'fr'" "players/0/name|raw|-1, 'Ana'"

# Files that are no store: garbage, an empty file, another table, a folder.
for broken in garbage empty othertable folder readonly; do
  if [ -n "$only" ] && [[ "broken-$broken" != "$only"* ]]; then continue; fi
  dir="$work/broken-$broken"; rm -rf "$dir"; mkdir -p "$dir"
  case $broken in
    garbage) head -c 5000 /dev/urandom > "$dir/halcyra.db" ;;
    empty) : > "$dir/halcyra.db" ;;
    othertable) sqlite3 "$dir/halcyra.db" "CREATE TABLE preferences (a, b); INSERT INTO preferences VALUES (1, 2);" ;;
    folder) mkdir -p "$dir/halcyra.db" ;;
    readonly) seed "$dir" "${done_rows[@]}" "players/0/name|0|Ana"; chmod 0444 "$dir/halcyra.db"; chmod 0555 "$dir" ;;
  esac
  play "broken-$broken" "$dir" Start "$(grid 300)
$(backs 3)"
  chmod -R u+w "$dir" 2>/dev/null
done

echo
echo "$passed passed, $failed failed"
for f in "${failures[@]}"; do echo "  $f"; done
[ $failed = 0 ]
