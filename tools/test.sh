#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless; runs them again
# built with ThreadSanitizer, and again built with clang 14; then builds the
# browser version and runs its tests in headless Chromium; then builds and
# checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALCYRA_SANITIZE=ON >/dev/null
cmake --build build/test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# The same tests and a short game built with ThreadSanitizer (build/tsan).
bash tools/tsan.sh
# The same tree with clang 14, without sanitizers and with warnings as
# errors, so both compilers keep building it warning-free; its tests run too.
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/clang
ctest --test-dir build/clang --output-on-failure -j "$(nproc)"
# Standing robustness checks: every fuzz target a few seconds from its seeds.
FUZZ_JOBS="${FUZZ_JOBS:-4}" bash tools/fuzz.sh "${FUZZ_SMOKE_SECONDS:-3}"
# And the game killed at random moments of write-heavy sessions.
bash tools/crash_test.sh "${CRASH_RUNS:-24}"

# The browser build and its tests in Debian's Chromium (headless, no display).
bash tools/web.sh --build-only
# (No --test-timeout: Debian 12's node 18 lacks it; every wait in the tests has its own limit.)
node --test tests/web/browser.test.mjs tests/web/page.test.mjs tests/web/compat.test.mjs
# The same bundle under a sub-path, as on a shared static host: the offline
# copy (the worker's scope) and whole matches.
HALCYRA_WEB_BASE=/sub/path/ node --test --test-name-pattern="offline and the store|a whole solo match" \
  tests/web/browser.test.mjs

# The Debian package: built, linted, its dependencies resolved by apt, its
# files in place and the extracted game started headless.
bash tools/package.sh --check
