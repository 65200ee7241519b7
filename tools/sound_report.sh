#!/usr/bin/env bash
# The game's sounds measured as a player hears them, with spectrograms to look
# at, into OUT-DIR (default build/sound-report):
#  1. each play operation rendered through the game's mixer (the figures the
#     sound test holds limits on);
#  2. the game's real output, captured from SDL's disk audio driver while a
#     script presses every button of the gallery's sound section in a window
#     (under Xvfb), split into its sounds at the silences between them, with a
#     WAV and a spectrogram of each;
#  3. a whole solo match captured the same way: its peak and the number of
#     samples that reached the mixer's limiter (none should).
# Loudness is K-weighted (LUFS over the loudest 0.1 s); "phone" is the same
# through a small-speaker model (fourth-order high pass at 400 Hz, low pass at
# 10 kHz). Set BUILD_DIR to reuse a Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/sound-report}"
command -v sox >/dev/null && command -v xvfb-run >/dev/null || {
  echo "Installing sox and xvfb"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get install -y -qq --no-install-recommends sox xvfb xauth >/dev/null
}
source tools/shots_common.sh
shots_prepare "$out"
cmake --build "$build" --target halcyra_sound_report >/dev/null
source tools/match_nodes.sh
source tools/seed_store.sh

# capture SCENE SCRIPT FILE.f32 DATA-DIR: the game in a real window (frames
# paced to real time, so the sound card hears the sounds as spaced as a player
# would), its sound written to FILE; false when the script failed.
capture() {
  rm -f "$3"
  HALCYRA_SHOW_WINDOW=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$3" \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/halcyra" --data-dir "$4" --scene "$1" --script "$2" --screenshot "$work/end.png" 2>"$work/log"
}

echo "== Each sound through the game's mixer"
"$build/halcyra_sound_report" --wav "$out"

echo
echo "== The game's captured output, one sound at a time (the gallery's buttons)"
sounds="CardFlip CardEnter CardExit Correct Incorrect SelectCard SelectSlot HighScore"
buttons="Canvas/Scroll/Viewport/Content/Sounds/Buttons"
echo "drag 540 1500 0 -2100" >"$work/gallery.script"
for s in $sounds; do printf 'tap %s/%s\nwait 0.6\n' "$buttons" "$s" >>"$work/gallery.script"; done
seed "$work/data" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3"
capture Gallery "$work/gallery.script" "$work/gallery.f32" "$work/data" || { cat "$work/log" >&2; exit 1; }
mkdir -p "$out/captured"
"$build/halcyra_sound_report" --capture "$work/gallery.f32" --labels "${sounds// /,}" --wav "$out/captured"

echo
echo "== A whole solo match, captured"
# Every card goes into the oldest gap; a deck whose right answers push that gap
# out of view ends the script early, so a few decks are tried.
{
  echo "tap $CARD_FRONT"
  for turn in $(seq 1 10); do
    echo "tap $CARD_FRONT"
    echo "tap $FIRST_GAP"
    echo "wait 0.5"
    echo "tap $CARD_BACK"
    echo "wait 0.5"
  done
} >"$work/match.script"
for attempt in 1 2 3 4 5 6; do
  seed "$work/match" "misc/tutorialdone|0|yes" "misc/numappstarts|1|3" "settings/language|0|en" "settings/numrounds|1|10"
  capture Game "$work/match.script" "$work/match.f32" "$work/match" && break
  [ $attempt = 6 ] && { cat "$work/log" >&2; exit 1; }
done
match_report="$("$build/halcyra_sound_report" --capture "$work/match.f32")"
echo "${match_report%%$'\n'*}"

for wav in "$out"/*.wav "$out"/captured/*.wav; do
  sox "$wav" -n remix 1 spectrogram -x 600 -y 257 -z 90 -t "$(basename "${wav%.wav}")" -o "${wav%.wav}.png"
done
echo
echo "WAVs and spectrograms in $out/ (mixer) and $out/captured/ (the game's output)"
