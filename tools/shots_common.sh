# The start every screenshot script shares: build the game (or reuse
# BUILD_DIR), make the output folder and a work folder removed at exit.
# Source it, then call `shots_prepare DEFAULT-BUILD-DIR OUT-DIR`; it sets
# `build` and `work`.
shots_prepare() {
  build="${BUILD_DIR:-$1}"
  if [ ! -x "$build/halcyra" ] || [ -z "${BUILD_DIR:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF >/dev/null
    cmake --build "$build" --target halcyra >/dev/null
  fi
  mkdir -p "$2"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
}
