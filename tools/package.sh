#!/usr/bin/env bash
# Builds the Debian package build/halcyra_VERSION_ARCH.deb from a Release build
# installed under /usr (the program in /usr/games, as Debian keeps its games):
# the game, its launcher, icons, metainfo, manual page, copyright and changelog. Its library dependencies are found from the program's links
# (dpkg-shlibdeps); its fonts from the packages that hold the font files the
# game draws with. Prints the package's path on the last line.
#   bash tools/package.sh            build the package
#   bash tools/package.sh --check    and check it: lintian (no errors), the
#                                    launcher and metainfo validators, its
#                                    dependencies resolved by apt, and the
#                                    extracted program started headless
# Set BUILD_DIR to use another build folder (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
CHECK=0
for arg in "$@"; do
  case "$arg" in
    --check) CHECK=1 ;;
    *) echo "usage: bash tools/package.sh [--check]" >&2; exit 2 ;;
  esac
done
bash tools/setup.sh package
build="${BUILD_DIR:-build/release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALCYRA_TESTS=OFF -DHALCYRA_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build "$build" --target halcyra halcyra_icons >/dev/null

version="$("$build/halcyra" --version | sed -n 's/^halcyra //p')"
[ -n "$version" ] || { echo "package.sh: halcyra --version printed no version" >&2; exit 1; }
date="$(sed -n 's/^set(HALCYRA_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)"
arch="$(dpkg --print-architecture)"
deb="build/halcyra_${version}_${arch}.deb"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
root="$stage/root"

# 1. The files, where they go on a Debian system.
DESTDIR="$root" cmake --install "$build" --strip >/dev/null
gzip -9n "$root/usr/share/man/man6/halcyra.6"
doc="$root/usr/share/doc/halcyra"
{
  echo "halcyra ($version) stable; urgency=medium"
  echo
  echo "  * Release $version."
  echo
  echo " -- Vestrel <halcyra@vestrel.com>  $(date -u -d "$date 12:00" -R)"
} | gzip -9n >"$doc/changelog.gz"
chmod -R u=rwX,go=rX "$root"

# 2. What it needs: the libraries it links, and the fonts it draws with.
mkdir -p "$stage/shlibs/debian"
printf 'Source: halcyra\n\nPackage: halcyra\nArchitecture: any\n' >"$stage/shlibs/debian/control"
libs="$(cd "$stage/shlibs" && dpkg-shlibdeps -O "$root/usr/games/halcyra" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')"
fonts=""
for font in OpenSans-Regular.ttf NotoSansCJK-Regular.ttc NotoColorEmoji.ttf; do
  path="$(find /usr/share/fonts -name "$font" -print -quit)"
  [ -n "$path" ] || { echo "package.sh: font $font is not installed" >&2; exit 1; }
  fonts="$fonts, $(dpkg -S "$path" | cut -d: -f1)"
done

# 3. The control file and the package.
mkdir -p "$root/DEBIAN"
cat >"$root/DEBIAN/control" <<CONTROL
Package: halcyra
Version: $version
Architecture: $arch
Maintainer: Vestrel <halcyra@vestrel.com>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $libs$fonts
Section: games
Priority: optional
Homepage: https://vestrel.com/app/halcyra
Description: chronology card game: place every event on the timeline
 Every card names an event and hides its year; the players place each drawn
 card into the right gap of a shared timeline. Play alone for a high score,
 or pass one device around between two and eight players; choose the
 categories and the number of rounds; write cards of your own. 300 built-in
 cards in several languages and a guided tutorial.
CONTROL
mkdir -p build
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "Depends: $libs$fonts"

if [ "$CHECK" = 1 ]; then
  # Lint: errors fail, warnings are listed.
  lintian --tag-display-limit 0 "$deb" | tee "$stage/lintian.txt" || true
  if grep -q '^E:' "$stage/lintian.txt"; then
    echo "package.sh: lintian reports errors" >&2; exit 1
  fi
  # Every dependency resolves on this system.
  apt-get install --simulate "./$deb" >"$stage/apt.txt" 2>&1 || { cat "$stage/apt.txt" >&2; exit 1; }
  # The files are in place, valid, and the extracted program runs.
  x="$stage/extracted"
  dpkg -x "$deb" "$x"
  for f in usr/games/halcyra usr/share/applications/com.vestrel.halcyra.desktop \
           usr/share/metainfo/com.vestrel.halcyra.metainfo.xml usr/share/icons/hicolor/256x256/apps/com.vestrel.halcyra.png \
           usr/share/icons/hicolor/48x48/apps/com.vestrel.halcyra.png usr/share/doc/halcyra/copyright; do
    [ -s "$x/$f" ] || { echo "package.sh: $f is missing from the package" >&2; exit 1; }
  done
  desktop-file-validate "$x/usr/share/applications/com.vestrel.halcyra.desktop"
  appstreamcli validate --no-net "$x/usr/share/metainfo/com.vestrel.halcyra.metainfo.xml" >/dev/null
  # It says its version and every option the README gives.
  [ "$("$x/usr/games/halcyra" --version)" = "halcyra $version" ] || { echo "package.sh: wrong --version" >&2; exit 1; }
  help="$("$x/usr/games/halcyra" --help)"
  for option in $(sed -n '/^    halcyra /p' README.md | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$help" || { echo "package.sh: --help does not name $option" >&2; exit 1; }
  done
  # Started from anywhere, with its store in a scratch home's data folder.
  (cd / && HOME="$stage/home" XDG_DATA_HOME="$stage/home/.local/share" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     "$x/usr/games/halcyra" --quit-at-rest >/dev/null 2>&1) || { echo "package.sh: the extracted game did not start" >&2; exit 1; }
  find "$stage/home" -name '*.db' | grep -q . || { echo "package.sh: the extracted game kept no store in the user's data folder" >&2; exit 1; }
  echo "package.sh: $deb checked (lintian: $(grep -c '^W:' "$stage/lintian.txt" || true) warnings, 0 errors)"
fi
echo "$deb"
