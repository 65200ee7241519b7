#!/usr/bin/env bash
# Builds the browser version and saves screenshots of it from headless
# Chromium on a phone and a desktop into OUT-DIR (default
# build/screenshots/web); LANGS="en es fr zhHans" picks the languages
# (default en zhHans). Nothing it makes is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build-only >/dev/null
# shellcheck disable=SC2086
node engine/web/tools/screenshots.mjs "${1:-build/screenshots/web}" ${LANGS:-en zhHans}
