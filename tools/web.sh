#!/usr/bin/env bash
# Builds the browser version of the game into build/web/ (the page, halcyra.js,
# halcyra.wasm, the texts of every language but English, the manifest, the
# icons, the font, the sound worklet and the service worker side by side) and serves it on http://127.0.0.1:8765/.
#   bash tools/web.sh               build and serve (Ctrl+C stops)
#   bash tools/web.sh --build-only  build and exit
#   PORT=9000 bash tools/web.sh     serve on another port
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ONLY=0
for arg in "$@"; do
  case "$arg" in
    --build-only) BUILD_ONLY=1 ;;
    *) echo "usage: bash tools/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done
PORT=${PORT:-8765}

bash tools/setup.sh

# Debian's emscripten runs its JavaScript optimiser with the system's node
# modules, and its system-library cache is prebuilt and frozen (read-only).
export NODE_PATH=/usr/share/nodejs
export EM_FROZEN_CACHE=1
OBJ=build/web-objects
OUT=build/web
emcmake cmake -S . -B "$OBJ" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
cmake --build "$OBJ" --target halcyra halcyra_text_packs -- -j"${WEB_JOBS:-4}"

mkdir -p "$OUT"
cp "$OBJ/halcyra.js" "$OBJ/halcyra.wasm" "$OUT/"
node tools/web/minify.mjs "$OUT/halcyra.js"
# One more size pass over the linked code: the link's own ends with passes
# that leave a kilobyte to fold (the imports, exports and memory stay).
wasm-opt -Oz --converge "$OUT/halcyra.wasm" -o "$OUT/halcyra.wasm"
# Each language but English (built into the code) as a file of its own, and
# the licence texts of the about screen.
rm -f "$OUT"/texts-*.txt "$OUT"/licences.txt
node "$OBJ/halcyra_text_packs.js" "$OUT"
cp main/web/index.html engine/web/audio-worklet.js "$OUT/"

# Open Sans for Latin text, cut to the Latin letters, punctuation and signs
# the game and its players' names use.
FONT=/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
if [ ! -s "$OUT/open-sans.woff2" ] || [ "$FONT" -nt "$OUT/open-sans.woff2" ] || [ "$0" -nt "$OUT/open-sans.woff2" ]; then
  /usr/bin/python3 -m fontTools.subset "$FONT" \
    --unicodes="U+0020-007E,U+00A0-017F,U+0192,U+0218-021B,U+02C6,U+02DA,U+02DC,U+2013-2014,U+2018-201E,U+2020-2022,U+2026,U+2030,U+2039-203A,U+20AC,U+2122" \
    --layout-features='kern,liga' --flavor=woff2 --output-file="$OUT/open-sans.woff2"
fi

# The download against its budget (tools/web/bundle-size.mjs): reported on
# every build, and a build over it fails (HALCYRA_BUNDLE_CHECK=0 only reports,
# to measure a change that is over it).
budget=()
if [ "${HALCYRA_BUNDLE_CHECK:-1}" = 1 ]; then budget=(--check-budget); fi
node tools/web/finish-bundle.mjs "$OUT" "${budget[@]}"

echo "Web bundle in $OUT/"
if [ "$BUILD_ONLY" = 1 ]; then
  exit 0
fi
echo "Serving on http://127.0.0.1:$PORT/ (Ctrl+C stops)"
exec node tools/web/serve.mjs "$OUT" "$PORT"
