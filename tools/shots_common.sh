# The start every screenshot script shares: build the game into
# build/release, the Release build tools/play.sh makes (or reuse BUILD_DIR
# as it is), make the output folder and a work folder removed at exit.
# Source it, then call `shots_prepare OUT-DIR`; it sets `build` and `work`.
# Scripts run one after another share the build; to run several at once,
# build once and hand them all BUILD_DIR=build/release. (The older form
# `shots_prepare DEFAULT-BUILD-DIR OUT-DIR` still works: the folder named
# first is ignored, the last argument is the output folder.)
shots_prepare() {
  build="${BUILD_DIR:-build/release}"
  if [ ! -x "$build/halcyra" ] || [ -z "${BUILD_DIR:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
    cmake --build "$build" --target halcyra >/dev/null
  fi
  mkdir -p "${@: -1}"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
}
