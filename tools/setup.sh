#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Halcyra need,
# only those that are missing (through sudo when not run as root), by need:
#   bash tools/setup.sh play      building and playing the desktop game
#   bash tools/setup.sh package   that, and building and checking its Debian package
#   bash tools/setup.sh           everything: tests, benchmarks, fuzzing, the
#                                 browser build and its tests (and their npm packages)
set -euo pipefail
NEED="${1:-all}"

PLAY=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsqlite3-dev
  fonts-open-sans fonts-noto-cjk fonts-noto-color-emoji
  libgl1-mesa-dri
)
PACKAGE=(dpkg-dev lintian desktop-file-utils appstream)
TEST=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3
  hyperfine time xvfb
  clang-14 libclang-rt-14-dev
  emscripten chromium nodejs python3-fonttools python3-brotli
)
case "$NEED" in
  play) PACKAGES=("${PLAY[@]}") ;;
  package) PACKAGES=("${PLAY[@]}" "${PACKAGE[@]}") ;;
  all) PACKAGES=("${PLAY[@]}" "${PACKAGE[@]}" "${TEST[@]}") ;;
  *) echo "usage: bash tools/setup.sh [play|package|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "$p" ] || continue
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm ships inside some builds of nodejs; Debian's own nodejs needs its npm package.
if [ "$NEED" = all ] && ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

install_web_modules() {
  [ "$NEED" = all ] || return 0
  # The browser build's helpers and tests (puppeteer-core drives the Chromium above;
  # it never downloads a browser), at the versions of the committed lock file.
  local web
  web="$(dirname "$0")/web"
  if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
    echo "Installing the browser tests' npm packages"
    (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  install_web_modules
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_web_modules
