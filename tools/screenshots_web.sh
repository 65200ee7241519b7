#!/usr/bin/env bash
# Builds the browser version and saves screenshots of every screen of it
# from headless Chromium on a phone and a desktop into OUT-DIR (default
# build/screenshots/web); LANGS="en es fr zhHans" picks the languages
# (default en zhHans), ONLY=regex the groups of screens, DEVICES=phone
# one device and SIZES="844x390 1920x1080" other windows (see
# tools/web/screenshots.mjs). Screens open through
# the page's "?scene=NAME", as --scene does on the desktop. Nothing it makes
# is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build-only >/dev/null
# shellcheck disable=SC2086
node tools/web/screenshots.mjs "${1:-build/screenshots/web}" ${LANGS:-en zhHans}
