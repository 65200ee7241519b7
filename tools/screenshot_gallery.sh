#!/usr/bin/env bash
# Renders the widget gallery without a display: the top of the gallery as
# FILE.png (default build/screenshots/gallery.png) and, scrolled further down,
# FILE-2.png and FILE-3.png, so every widget is seen. Extra arguments go to
# the game, e.g. --size 1080x1920 for the full reference resolution.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/gallery.png}"
[ $# -gt 0 ] && shift
bash tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
cmake --build build/release --target halcyra >/dev/null
mkdir -p "$(dirname "$out")"
base="${out%.png}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/gallery.script" <<STEPS
shot $out
drag 540 1500 0 -700
shot $base-2.png
drag 540 1500 0 -1200
STEPS
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  ./build/release/halcyra --data-dir "$work/data" --scene Gallery --script "$work/gallery.script" \
  --screenshot "$base-3.png" "$@"
echo "Saved $out, $base-2.png and $base-3.png"
