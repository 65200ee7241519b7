#!/usr/bin/env bash
# Renders the widget gallery without a display and saves it as a PNG
# (default: build/screenshots/gallery.png). Extra arguments go to the game,
# e.g. --size 1080x1920 for the full reference resolution.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/gallery.png}"
[ $# -gt 0 ] && shift
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
cmake --build build/release --target halcyra >/dev/null
mkdir -p "$(dirname "$out")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  ./build/release/halcyra --data-dir "$data" --scene Gallery --screenshot "$out" "$@"
echo "Saved $out"
